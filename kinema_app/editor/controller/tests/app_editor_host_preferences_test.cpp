#include <gtest/gtest.h>

#include <memory>

#include "app_host_fixture.hpp"
#include "startup/preferences/editor_preference_store.hpp"

namespace editor::controller {
namespace {

using testing::AppHostTest;

TEST_F(AppHostTest, ReadsTheInstalledPreferencesAndTheDefaultsWithoutThem) {
    EXPECT_TRUE(host().show_guides());
    EXPECT_FALSE(host().advanced_mode());
    EXPECT_EQ(host().default_ease(), 1);

    startup::Preferences prefs;
    prefs.comp_preset = 3;
    prefs.comp_seconds = 4.5;
    prefs.backup_on_save = true;
    prefs.recent_limit = 7;
    prefs.show_guides = false;
    prefs.advanced = true;
    const std::uint8_t eases[][2] = {{0, 0}, {1, 1}, {2, 2}, {9, 1}};  // stored, told
    for (const auto& ease : eases) {
        prefs.default_ease = ease[0];
        app.set_global(shell::PreferencesGlobal{std::make_shared<const startup::EditorPreferenceStore>(prefs)});
        EXPECT_EQ(host().default_ease(), ease[1]) << int(ease[0]);
    }
    const document::DocumentPreferences told = host().preferences();
    EXPECT_EQ(told.comp_preset, 3u);
    EXPECT_EQ(told.comp_seconds, 4.5);
    EXPECT_TRUE(told.backup_on_save);
    EXPECT_EQ(told.recent_limit, 7u);
    EXPECT_FALSE(host().show_guides());
    EXPECT_TRUE(host().advanced_mode());
}

}  // namespace
}  // namespace editor::controller
