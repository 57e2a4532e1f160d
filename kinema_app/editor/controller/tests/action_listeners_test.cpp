// The editor's action listeners in a real window: dispatched actions reach the editor once
// per dispatch, in the bubble phase only, and never keep it alive.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "editor/actions.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/controller/action_routes.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"

namespace editor::controller {
namespace {

using editor::testing::FakeEditorHost;
using gui::testing::Sketch;

class ActionListenersTest : public gui::testing::GuiTest {
protected:
    void SetUp() override {
        editor = app.new_entity<Editor>([](gui::Context<Editor>&) {
            Editor e;
            e.host = std::make_unique<FakeEditorHost>();
            return e;
        });
        weak = editor->downgrade();
        app.set_global(EditorHandle{weak});
    }

    // A window whose root carries the editor's listeners around a focused child, which
    // may add listeners of its own.
    gui::Window& open_editor_view(std::function<gui::Div(gui::Div)> decorate = [](gui::Div d) { return d; }) {
        return open([this, decorate](gui::Window&, gui::Context<Sketch>&) -> gui::AnyElement {
            ++renders;
            return register_actions(gui::div()
                                        .key_context(std::string(kinema::kEditorKeyContext))
                                        .size_full()
                                        .child(decorate(gui::div().track_focus(focus).size(20))));
        });
    }

    FakeEditorHost& host() { return static_cast<FakeEditorHost&>(*app.read(*editor).host); }

    std::optional<EditorEntity> editor;
    WeakEditor weak;
    gui::FocusHandle focus = app.focus_handle();
    int renders = 0;
};

TEST_F(ActionListenersTest, EachDispatchRunsItsHandlerOnceAcrossRenders) {
    gui::Window& w = open_editor_view();
    w.focus(focus);
    w.dispatch_action(kinema::FullScreen{});
    EXPECT_EQ(host().full_screen_toggles, 1u);

    const int before = renders;
    for (int i = 0; i < 2; ++i) {
        w.refresh();
        frame(w);
    }
    ASSERT_EQ(renders, before + 2);
    w.dispatch_action(kinema::FullScreen{});
    EXPECT_EQ(host().full_screen_toggles, 2u);

    w.dispatch_action(kinema::ToolRect{});
    w.dispatch_action(kinema::ToolRect{});
    EXPECT_EQ(app.read(*editor).tool, Tool::Ellipse);
}

TEST_F(ActionListenersTest, NothingRunsInTheCapturePhase) {
    // The focused child's capture listener runs after the root's capture pass and before
    // any bubble listener, then lets the action go on.
    std::optional<bool> grid_during_capture;
    gui::Window& w = open_editor_view([&](gui::Div child) -> gui::Div {
        return std::move(child).capture_action<kinema::ToggleGrid>(
            [&](const kinema::ToggleGrid&, gui::Window&, gui::App& a) {
                grid_during_capture = a.read(*editor).show_grid;
                a.propagate();
            });
    });
    w.focus(focus);
    w.dispatch_action(kinema::ToggleGrid{});
    EXPECT_EQ(grid_during_capture, std::optional<bool>(false));
    EXPECT_TRUE(app.read(*editor).show_grid);
}

TEST_F(ActionListenersTest, AReleasedEditorIsLeftAlone) {
    gui::Window& w = open_editor_view();
    w.focus(focus);
    editor.reset();
    EXPECT_FALSE(weak.upgrade());
    w.dispatch_action(kinema::ToggleGrid{});
    w.dispatch_action(kinema::Cancel{});
    EXPECT_FALSE(weak.upgrade());
}

}  // namespace
}  // namespace editor::controller
