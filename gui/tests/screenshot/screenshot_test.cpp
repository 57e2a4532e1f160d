// The sample view in a real window on a display (Xvfb in CI): the screen must show what
// the painter draws off screen, and both pictures are kept for people to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "event_driver.hpp"
#include "gui/app/app.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "sample_view.hpp"

namespace {

using namespace gui;

struct Sample {
    AnyElement render(Window&, Context<Sample>&) { return gui::testing::sample_view(); }
};

int channel_difference(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        worst =
            std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    }
    return worst;
}

TEST(Screenshot, TheScreenShowsWhatThePainterDraws) {
    App app(make_platform());
    app.set_asset_source(gui::testing::sample_assets);
    WindowOptions options;
    options.size = {400, 300};
    options.title = "Kinema screenshot";
    const Entity<Sample> view = app.new_entity<Sample>([](Context<Sample>&) { return Sample{}; });
    auto handle = app.open_window(options, [&](Window&, App&) { return AnyView(view); });
    ASSERT_TRUE(handle.has_value());
    Window& w = *app.window(*handle);
    // Let the display map and expose the window, and the first frame reach the screen:
    // the card's blue shows where the layout put it.
    std::optional<BgraImage> screen;
    const auto shown = [&] {
        screen = w.grab_screen();
        return screen && screen->width > 180 && screen->height > 100 &&
               (screen->pixel(180, 100) & 0xffffff) == 0x2060e0u;
    };
    ASSERT_TRUE(app.run_until([&] { return !w.rendered_scene().primitives().empty(); }, std::chrono::seconds(10)));
    app.run_until(shown, std::chrono::seconds(10));
    ASSERT_TRUE(screen.has_value()) << "the display gave no picture of the window";
    const BgraImage painted = w.render_image();
    ASSERT_EQ(screen->width, painted.width);
    ASSERT_EQ(screen->height, painted.height);
    std::size_t off = 0;
    for (std::uint32_t y = 0; y < painted.height; ++y) {
        for (std::uint32_t x = 0; x < painted.width; ++x)
            off += channel_difference(screen->pixel(x, y), painted.pixel(x, y)) > 24;
    }
    const char* dir = std::getenv("KINEMA_SCREENSHOT_DIR");
    const std::string folder = dir ? dir : ".";
    EXPECT_TRUE(gui::testing::save_png(*screen, folder + "/sample-screen.png"));
    EXPECT_TRUE(gui::testing::save_png(painted, folder + "/sample-painted.png"));
    EXPECT_LT(off, std::size_t(painted.width) * painted.height / 100) << off << " pixels differ";
    EXPECT_EQ(screen->pixel(180, 100) & 0xffffff, 0x2060e0u);
}

}  // namespace
