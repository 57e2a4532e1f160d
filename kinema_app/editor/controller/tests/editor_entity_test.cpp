/*
 * Covers the two ways of reaching an editor: find_editor, which goes through the app's global
 * handle, and update_editor, which takes a weak handle and runs a step with the editor and its
 * host. Both must report failure, not crash, once the last entity is gone.
 */
#include "editor/controller/editor_entity.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "fake_host_editor.hpp"
#include "gui_fixture.hpp"

namespace editor::controller {
namespace {

class EditorEntityTest : public gui::testing::GuiTest {
protected:
    EditorEntity make_editor() { return testing::make_fake_host_editor(app); }
};

TEST_F(EditorEntityTest, FindsTheEditorOnlyWhileItLives) {
    EXPECT_FALSE(find_editor(app));
    std::optional<EditorEntity> editor = make_editor();
    // The global holds a weak handle, so it does not keep the editor alive and the reset below
    // really ends it.
    app.set_global(EditorHandle{editor->downgrade()});
    ASSERT_TRUE(find_editor(app));
    EXPECT_EQ(*find_editor(app), *editor);
    editor.reset();
    EXPECT_FALSE(find_editor(app));
}

TEST_F(EditorEntityTest, UpdatesRunWithTheEditorsHostUntilItIsGone) {
    std::optional<EditorEntity> editor = make_editor();
    const WeakEditor weak = editor->downgrade();
    EditorHost* seen = nullptr;
    EXPECT_TRUE(update_editor(app, weak, [&](Editor& e, EditorHost& host) {
        e.show_grid = true;
        seen = &host;
    }));
    EXPECT_EQ(seen, app.read(*editor).host.get());
    EXPECT_TRUE(app.read(*editor).show_grid);

    // Reaching the editor again from inside its own update is refused.
    EXPECT_TRUE(update_editor(app, weak, [&](Editor&, EditorHost&) {
        // The outer step is still using the editor, so the inner call returns false and its step
        // does not run; show_safe_areas stays false.
        EXPECT_FALSE(update_editor(app, weak, [](Editor& e, EditorHost&) { e.show_safe_areas = true; }));
    }));
    EXPECT_FALSE(app.read(*editor).show_safe_areas);

    editor.reset();
    bool ran = false;
    EXPECT_FALSE(update_editor(app, weak, [&](Editor&, EditorHost&) { ran = true; }));
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace editor::controller
