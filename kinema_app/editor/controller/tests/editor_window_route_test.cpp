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
        EXPECT_TRUE(ran.empty());
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "window"}));
}

TEST_F(EditorWindowRouteTest, AGoneWindowOrEditorDropsTheStep) {
    struct Case {
        const char* name;
        bool close_window;
        bool drop_editor;
    };
    for (const Case c : {Case{"window closed", true, false}, Case{"editor gone", false, true}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        const gui::WindowHandle handle = window->handle();
        const WeakEditor weak = editor->downgrade();
        if (c.close_window) {
            app.close_window(handle);
            ASSERT_TRUE(app.run_until([&] { return app.window(handle) == nullptr; }, std::chrono::seconds(5)));
        }
        bool ran = false;
        from_an_update([&] {
            run_in_editor_window(app, [&](Editor&, EditorHost&) { ran = true; });
            run_in_window(app, handle, weak, [&](Editor&, EditorHost&) { ran = true; });
            run_in_window(app, handle, [&](gui::Window&, gui::App&) { ran = !c.drop_editor; });
            if (c.drop_editor) editor.reset();
        });
        EXPECT_FALSE(ran);
    }
}

}  // namespace
}  // namespace editor::controller
