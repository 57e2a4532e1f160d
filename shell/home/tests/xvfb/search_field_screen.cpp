// The search box in a real window on an X display, empty with its placeholder and key hint,
// focused, after typing, and narrow with its placeholder cut, saved for people to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "event_driver.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "screen_compare.hpp"
#include "shell/home/search_field.hpp"

namespace shell::home {
namespace {

using namespace std::chrono_literals;

// Root view of the test window. The test reads its input to click and type, and flips narrow for
// the last picture.
struct Screen {
    std::optional<gui::Entity<gui_kit::InputState>> input;
    bool narrow = false;

    gui::AnyElement render(gui::Window& w, gui::Context<Screen>& cx) {
        // Built on the first render, since InputState takes the window and the view exists before
        // one does. Later frames reuse the entity, so text and focus carry over.
        if (!input) {
            input = cx.app().new_entity<gui_kit::InputState>(
                [&](gui::Context<gui_kit::InputState>& c) { return gui_kit::InputState(w, c); });
        }
        // Read again each frame, so the placeholder goes once text is typed and returns when it is
        // cleared.
        const bool empty = cx.app().read(*input).text().empty();
        gui::AnyElement hint = gui::div().text_size(12).child("Ctrl K");
        // The 420 px window less 24 px of padding on both sides leaves 372, room for the 360 px
        // box; narrow drops it to 170.
        return gui::div()
            .size_full()
            .p(24)
            .bg(gui_kit::color(cx.app(), "background"))
            .child(
                gui::div()
                    .w(narrow ? 170 : 360)
                    .child(search_field(w, *input, "Search documents and guides", empty, std::move(hint), cx.app())));
    }
};

TEST(SearchFieldScreen, TheBoxOnARealWindow) {
    gui::App app(gui::make_platform());
    gui_kit::init(app);
    app.set_asset_source([](std::string_view name) -> std::optional<std::string> {
        if (name != "icons/search.svg") return std::nullopt;
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"black\" "
               "stroke-width=\"2\"><circle cx=\"11\" cy=\"11\" r=\"8\"/><path d=\"m21 21-4.3-4.3\"/></svg>";
    });
    gui::WindowOptions options;
    options.size = {420, 90};
    options.title = "search field";
    const gui::Entity<Screen> view = app.new_entity<Screen>([](gui::Context<Screen>&) { return Screen{}; });
    const auto handle = app.open_window(options, [view](gui::Window&, gui::App&) { return gui::AnyView(view); });
    ASSERT_TRUE(handle);
    gui::Window& w = *app.window(*handle);
    const char* dir = std::getenv("KINEMA_SCREENSHOT_DIR");
    const std::string folder = dir ? dir : ".";

    // Once the frame that shows `placeholder` or not has reached the screen.
    const auto shot = [&](const std::string& name, bool placeholder) {
        // A timeout returns from this lambda only, before the empty screen could be dereferenced;
        // the failure is recorded and the test body goes on.
        std::optional<gui::BgraImage> screen;
        ASSERT_TRUE(app.run_until(
            [&] {
                // Skips frames still to be redrawn and those from before the last change: after
                // typing, it waits until the placeholder element is gone.
                if (w.dirty() || (w.find("search-placeholder") != nullptr) != placeholder) return false;
                screen = w.grab_screen();
                // A failed grab or more than 40 differing pixels means another try, until the 5 s
                // run out.
                return screen && gui::testing::differing_pixels(*screen, w.render_image()) <= 40;  // the display caught up
            },
            5s));
        EXPECT_TRUE(gui::testing::save_png(*screen, folder + "/" + name));
    };
    // The first render creates the input, so the dereferences below need a drawn frame first.
    ASSERT_TRUE(app.run_until([&] { return !w.rendered_scene().primitives().empty(); }, 10s));
    shot("search-empty.png", true);
    const gui::ElementRecord* box = w.find(std::string("input:") + std::to_string(app.read(view).input->id()));
    ASSERT_NE(box, nullptr);
    const gui::Entity<gui_kit::InputState> input = *app.read(view).input;
    gui::testing::click(w, box->bounds.center());
    // Typing waits for the click to have moved the focus, so that the keys reach the box.
    ASSERT_TRUE(app.run_until([&] { return w.is_focused(app.read(input).focus_handle().id()) && !w.dirty(); }, 5s));
    shot("search-focused.png", true);
    gui::testing::type(w, "title animation");
    ASSERT_TRUE(app.run_until([&] { return app.read(input).text() == "title animation"; }, 5s));
    shot("search-typed.png", false);
    // Cleared first: the next shot waits for the placeholder, which shows only without text.
    app.update(input, [](gui_kit::InputState& s, gui::Context<gui_kit::InputState>& cx) { s.set_text("", cx); });
    app.update(view, [](Screen& s, gui::Context<Screen>& cx) {
        s.narrow = true;
        // Setting a plain bool redraws nothing by itself; this asks for the frame at the new
        // width.
        cx.notify();
    });
    shot("search-narrow.png", true);
}

}  // namespace
}  // namespace shell::home
