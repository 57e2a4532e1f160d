// The listeners of the editor window's outermost element, reached by the shell's actions
// from inside the window.
#include "editor/controller/title_bar_listeners.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "counting_store.hpp"
#include "gui-kit/theme.hpp"
#include "gui_fixture.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/actions/shell_bindings.hpp"
#include "shell/preference_store.hpp"

namespace editor::controller {
namespace {

namespace drive = gui::testing;

// Opens windows whose root has the focus and the listeners, so a key or action sent to a window
// reaches them along the focus path.
class TitleBarListeners : public gui::testing::GuiTest {
protected:
    // The key press in the minimise test becomes an action through these bindings.
    TitleBarListeners() { app.bind_keys(shell::shell_key_bindings()); }

    // A window whose focused outermost element carries the listeners.
    gui::Window& open_editor_window() {
        // Captured by value below, since the window can call its build function again after this
        // method has returned.
        gui::FocusHandle focus = app.focus_handle();
        gui::Window& w = open([focus](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
            return attach_title_bar_listeners(gui::div().size_full().track_focus(focus), WeakEditor{});
        });
        // Focus comes before the frame, so the drawn tree already has its focused element when a
        // test sends input.
        w.focus(focus);
        frame(w);
        return w;
    }
};

TEST_F(TitleBarListeners, MinimiseTakesTheWindowTheFocusIsIn) {
    gui::Window& other = open_editor_window();
    // Opened second and given the key press; the first window proves that the action stays within
    // one window.
    gui::Window& focused = open_editor_window();
    drive::key(focused, "m", gui::Modifiers{.control = true});
    drive::pump();
    EXPECT_TRUE(drive::is_minimized(focused));
    EXPECT_FALSE(drive::is_minimized(other));
}

TEST_F(TitleBarListeners, TheAppearanceChosenShowsAtOnceAndIsStored) {
    shell::ShellPrefs prefs;
    prefs.show_guides = false;
    // Shared with the store, so the test can still read the count after the store has moved into
    // the global.
    const auto saves = std::make_shared<int>(0);
    app.set_global(shell::PreferencesGlobal{std::make_shared<const testing::CountingStore>(prefs, saves)});
    gui::Window& w = open_editor_window();
    // Dark then Light, so at least one step has to change the theme whichever mode the app starts
    // in.
    for (const shell::AppearanceMode mode : {shell::AppearanceMode::Dark, shell::AppearanceMode::Light}) {
        w.dispatch_action(shell::SetAppearance{mode});
        EXPECT_EQ(gui_kit::Theme::global(app).is_dark(), mode == shell::AppearanceMode::Dark);
        EXPECT_EQ(shell::current_shell_prefs(app).appearance, mode);
    }
    EXPECT_FALSE(shell::current_shell_prefs(app).show_guides);  // the rest is kept
    // One save for each of the two choices.
    EXPECT_EQ(*saves, 2);
}

}  // namespace
}  // namespace editor::controller
