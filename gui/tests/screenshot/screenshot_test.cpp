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
#include "screen_compare.hpp"

namespace {

using namespace gui;

struct Sample {
    AnyElement render(Window&, Context<Sample>&) { return gui::testing::sample_view(); }
};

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
    const std::size_t off = gui::testing::differing_pixels(*screen, painted);
    const char* dir = std::getenv("KINEMA_SCREENSHOT_DIR");
    const std::string folder = dir ? dir : ".";
    EXPECT_TRUE(gui::testing::save_png(*screen, folder + "/sample-screen.png"));
    EXPECT_TRUE(gui::testing::save_png(painted, folder + "/sample-painted.png"));
    EXPECT_LT(off, std::size_t(painted.width) * painted.height / 100) << off << " pixels differ";
    EXPECT_EQ(screen->pixel(180, 100) & 0xffffff, 0x2060e0u);
}

}  // namespace
