// Whether the editor window waits for the user: a kit dialog open in the main window of the
// app's editor.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "ai/editor_tool_host.hpp"
#include "editor/controller/editor_entity.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "shell/main_window.hpp"

namespace ai {
namespace {

// The tests build the state piece by piece, since the answer depends on three things: the main
// window, the editor and an open dialog.
class WaitingForUser : public gui::testing::GuiTest {
protected:
    // The kit is set up here, before a test opens a window with a kit root.
    WaitingForUser() { gui_kit::init(app); }

    // A window whose root is a kit root over an empty view.
    gui::Window& open_kit_window() {
        return open([](gui::Window&, auto&) -> gui::AnyElement { return gui::div().size_full(); },
                    gui::WindowOptions{}.size, gui_kit::kit_root);
    }

    // Calling it again replaces the main window, which the last test relies on.
    void make_main(gui::Window& w) { app.set_global(shell::MainWindow{w.handle()}); }
    void make_editor() {
        editor.emplace(editor::controller::testing::make_fake_host_editor(app));
        // The app gets a downgraded handle, so the `editor` member has to hold the full one for as
        // long as the editor is needed.
        app.set_global(editor::controller::EditorHandle{editor->downgrade()});
    }
    void open_a_dialog(gui::Window& w) {
        gui_kit::open_dialog(w, app, gui_kit::Dialog{"Composition settings", [](gui::Window&, gui::App&) {
                                                         return gui::AnyElement(gui::div().h(40));
                                                     }});
        // Draws a frame so that the dialog is really in the window before a test asks about it.
        frame(w);
    }

    const EditorToolHost tools{};
    std::optional<editor::controller::EditorEntity> editor;
};

TEST_F(WaitingForUser, OnlyAKitDialogInTheEditorsMainWindowCounts) {
    gui::Window& main = open_kit_window();
    EXPECT_FALSE(tools.waiting_for_user(app)) << "no main window, no editor";
    make_main(main);
    open_a_dialog(main);
    // A dialog in the main window is not enough by itself; the same dialog counts as soon as the
    // editor exists.
    EXPECT_FALSE(tools.waiting_for_user(app)) << "no editor yet: the start screen alone";
    make_editor();
    EXPECT_TRUE(tools.waiting_for_user(app));
    gui_kit::close_dialog(main, app);
    frame(main);
    EXPECT_FALSE(tools.waiting_for_user(app)) << "the dialog closed";
}

TEST_F(WaitingForUser, ADialogInAnotherWindowDoesNotCount) {
    gui::Window& main = open_kit_window();
    gui::Window& other = open_kit_window();
    make_main(main);
    make_editor();
    // Main window and editor are both there, so what makes the answer false is the window the
    // dialog is in.
    open_a_dialog(other);
    EXPECT_FALSE(tools.waiting_for_user(app));
}

TEST_F(WaitingForUser, AMainWindowThatIsGoneOrHasNoKitRootAnswersFalse) {
    make_editor();
    // Opened without `kit_root`, so there is no place in it to look for a dialog; the answer must
    // be false and not a failure.
    gui::Window& plain = open([](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::div().size_full(); });
    make_main(plain);
    EXPECT_FALSE(tools.waiting_for_user(app)) << "no kit root";

    gui::Window& main = open_kit_window();
    make_main(main);
    open_a_dialog(main);
    // The answer has to be true first, or the false after closing would prove nothing.
    ASSERT_TRUE(tools.waiting_for_user(app));
    // Copied out before closing, because the reference `main` must not be used once the window is
    // gone.
    const gui::WindowHandle gone = main.handle();
    app.close_window(gone);
    // Closing takes effect while the app runs, so the test waits up to five seconds for it. The
    // global still names the closed window afterwards.
    ASSERT_TRUE(app.run_until([&] { return app.window(gone) == nullptr; }, std::chrono::seconds(5)));
    EXPECT_FALSE(tools.waiting_for_user(app)) << "closed meanwhile";
}

}  // namespace
}  // namespace ai
