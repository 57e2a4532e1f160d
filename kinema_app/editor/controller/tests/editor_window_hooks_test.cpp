/*
 * Checks two links between an editor and the application around it: the preview cache budget
 * follows the stored preferences, and a change of appearance reaches the shared palette through
 * the attached window. Each test changes application state and reads the effect back, without
 * telling the editor directly. The palette link must end with the editor entity.
 */
#include "editor/controller/editor_window_hooks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "editor/controller/editor_entity.hpp"
#include "editor/controller/new_editor.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "shell/preference_store.hpp"
#include "startup/preferences/editor_preference_store.hpp"
#include "ui/palette.hpp"

namespace editor::controller {
namespace {

// 64 bits wide because the largest budget below, 32768 MiB, is 2^35 bytes.
constexpr std::uint64_t kMiB = 1024 * 1024;

class EditorWindowHooksTest : public gui::testing::GuiTest {
protected:
    EditorEntity make() {
        return app.new_entity<Editor>([](gui::Context<Editor>& cx) { return make_editor(cx, NewEditor{}); });
    }

    void install_preview_mb(std::uint32_t mb) {
        startup::Preferences prefs;
        prefs.preview_mb = mb;
        app.set_global(shell::PreferencesGlobal{std::make_shared<const startup::EditorPreferenceStore>(prefs)});
    }
};

TEST_F(EditorWindowHooksTest, ThePreviewBudgetFollowsEachPreferenceChangeWithinItsLimits) {
    const EditorEntity editor = make();
    struct Case {
        std::uint32_t preference_mb;
        std::uint64_t budget_mb;
    };
    // 100 is raised to the floor of 256 and 65536 lowered to the ceiling of 32768, while 1024
    // passes unchanged. One editor goes through all three.
    for (const Case c : {Case{100, 256}, Case{65536, 32768}, Case{1024, 1024}}) {
        install_preview_mb(c.preference_mb);
        EXPECT_EQ(app.read(editor).preview_cache.budget, c.budget_mb * kMiB) << c.preference_mb;
    }
}

TEST_F(EditorWindowHooksTest, AnAppearanceChangeOfTheEditorsWindowReachesThePaletteWhileTheEditorLives) {
    std::optional<EditorEntity> editor = make();
    gui::Window& w = open([](gui::Window&, auto&) { return gui::div().size_full(); });
    app.update(*editor, [&](Editor& e, gui::Context<Editor>&) { attach_window(e, w); });
    EXPECT_EQ(app.read(*editor).views.window, w.handle());

    app.set_appearance(gui::AppAppearance::Dark);
    EXPECT_TRUE(ui::current_palette(app).is_dark);
    app.set_appearance(gui::AppAppearance::Light);
    EXPECT_FALSE(ui::current_palette(app).is_dark);

    // Light was set last, so a palette that is still light after the switch to dark shows that
    // nobody is listening any more.
    editor.reset();
    app.set_appearance(gui::AppAppearance::Dark);
    EXPECT_FALSE(ui::current_palette(app).is_dark);
}

}  // namespace
}  // namespace editor::controller
