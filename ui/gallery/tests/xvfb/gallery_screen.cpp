// The gallery in a real window on an X display, in the light and the dark appearance and
// with a guided tour running, saved for people to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "event_driver.hpp"
#include "gui/window/window.hpp"
#include "screen_compare.hpp"
#include "ui/appearance.hpp"
#include "ui/gallery/gallery.hpp"
#include "ui/toast.hpp"

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;

// One app and one window serve all six pictures, so each step starts from the theme, page and
// toast the previous one left.
TEST(GalleryScreen, EveryControlInBothAppearances) {
    gui::App app(gui::make_platform());
    prepare_gallery_app(app);
    gui::WindowOptions options;
    options.size = kGallerySize;
    options.title = "widget gallery";
    const gui::Entity<Gallery> gallery = app.new_entity<Gallery>([](gui::Context<Gallery>&) { return Gallery{}; });
    // The lambda holds its own copy of the entity handle, and the assertion below guards the
    // dereference of the window handle.
    const auto handle = app.open_window(options, [gallery](gui::Window&, gui::App&) { return gui::AnyView(gallery); });
    ASSERT_TRUE(handle);
    gui::Window& w = *app.window(*handle);
    const char* dir = std::getenv("KINEMA_SCREENSHOT_DIR");
    const std::string folder = dir ? dir : ".";

    // Once the window has settled (animations played, labels measured) and the display
    // shows what was painted.
    const auto shot = [&](const std::string& name) {
        // The condition is never true, so this runs the loop for the full 400 ms, well within a
        // plain toast's 8000 ms.
        app.run_until([] { return false; }, 400ms);
        std::optional<gui::BgraImage> screen;
        // A failed assertion leaves only this lambda, so the later pictures are still attempted.
        ASSERT_TRUE(app.run_until(
            [&] {
                if (w.dirty()) return false;
                screen = w.grab_screen();
                // An empty grab or more than 200 differing pixels means another try: 200 passes,
                // 201 does not. Success therefore implies that the image saved below exists.
                return screen && gui::testing::differing_pixels(*screen, w.render_image()) <= 200;
            },
            10s));
        EXPECT_TRUE(gui::testing::save_png(*screen, folder + "/" + name));
    };
    ASSERT_TRUE(app.run_until([&] { return !w.rendered_scene().primitives().empty(); }, 10s));

    apply_theme_mode(false, app);
    show_toast(Toast{"Rendered 240 frames to Untitled.mp4",
                     ToastAction{"Reveal", handler([](gui::Window&, gui::App&) {})}, false},
               app);
    shot("gallery-light.png");
    apply_theme_mode(true, app);
    // This toast is sticky and replaces the first, whose timer cannot dismiss a newer one.
    show_toast(Toast{"The render stopped: the disk is full", std::nullopt, true}, app);
    shot("gallery-dark.png");
    // Without this the sticky toast would stay in the tour pictures.
    dismiss_toast(app);
    app.update(gallery, [&](Gallery& g, gui::Context<Gallery>& cx) { g.start_tour(w, cx); });
    shot("gallery-tour-dark.png");
    apply_theme_mode(false, app);
    shot("gallery-tour-light.png");
    // The page is a plain field, so the notification is what makes the view redraw.
    app.update(gallery, [&](Gallery& g, gui::Context<Gallery>& cx) {
        g.page = Gallery::Page::Chrome;
        cx.notify();
    });
    shot("gallery-chrome-light.png");
    apply_theme_mode(true, app);
    shot("gallery-chrome-dark.png");
}

}  // namespace
}  // namespace ui::gallery
