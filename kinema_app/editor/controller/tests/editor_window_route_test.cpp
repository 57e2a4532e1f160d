/*
 * Checks when steps asked for during an update run, and when they are dropped. It covers a step
 * for the app's own editor, one for a named window and editor, and one for a window alone. Tests
 * ask for them inside from_an_update and look at the record after it returns, when the deferred
 * steps have had their turn.
 */
#include "editor/controller/editor_window_route.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "main_window_fixture.hpp"

namespace editor::controller {
namespace {

using EditorWindowRouteTest = testing::MainWindowTest;

TEST_F(EditorWindowRouteTest, StepsRunAfterTheUpdateInTheOrderAsked) {
    std::vector<std::string> ran;
    from_an_update([&] {
        run_in_editor_window(app, [&](Editor&, EditorHost&) { ran.push_back("first"); });
        run_in_window(app, window->handle(), editor->downgrade(),
                      [&](Editor&, EditorHost&) { ran.push_back("second"); });
        run_in_window(app, window->handle(), [&](gui::Window&, gui::App&) { ran.push_back("window"); });
        // The update is still open here, so no step may have run yet.
        EXPECT_TRUE(ran.empty());
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "window"}));
}

TEST_F(EditorWindowRouteTest, AClosedWindowDropsEveryStep) {
    // Copied before the close, because the window pointer must not be followed once the window is
    // gone.
    const gui::WindowHandle handle = window->handle();
    app.close_window(handle);
    ASSERT_TRUE(app.run_until([&] { return app.window(handle) == nullptr; }, std::chrono::seconds(5)));
    bool ran = false;
    from_an_update([&] {
        run_in_editor_window(app, [&](Editor&, EditorHost&) { ran = true; });
        run_in_window(app, handle, editor->downgrade(), [&](Editor&, EditorHost&) { ran = true; });
        run_in_window(app, handle, [&](gui::Window&, gui::App&) { ran = true; });
    });
    EXPECT_FALSE(ran);
}

TEST_F(EditorWindowRouteTest, AGoneEditorDropsItsStepsButNotTheWindowsOwn) {
    std::vector<std::string> ran;
    from_an_update([&] {
        run_in_editor_window(app, [&](Editor&, EditorHost&) { ran.push_back("editor"); });
        run_in_window(app, window->handle(), editor->downgrade(),
                      [&](Editor&, EditorHost&) { ran.push_back("editor"); });
        run_in_window(app, window->handle(), [&](gui::Window&, gui::App&) { ran.push_back("window"); });
        // Released after the steps are queued but before they run: they hold the editor weakly, so
        // both editor steps are dropped and the window's own still runs.
        editor.reset();
    });
    EXPECT_EQ(ran, std::vector<std::string>{"window"});
}

}  // namespace
}  // namespace editor::controller
