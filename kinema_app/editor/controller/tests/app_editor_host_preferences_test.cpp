/*
 * Checks what the host reads from the preference store installed as an application global, and how
 * the advanced mode is written back to it. Without a store the host answers with defaults. A
 * change of mode applies at once and costs one save, while setting the mode already in force costs
 * none.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "app_host_fixture.hpp"
#include "counting_store.hpp"
#include "shell/preference_store.hpp"
#include "startup/preferences/editor_preference_store.hpp"
#include "ui/appearance.hpp"

namespace editor::controller {
namespace {

using testing::AppHostTest;
using testing::CountingStore;

TEST_F(AppHostTest, ReadsTheInstalledPreferencesAndTheDefaultsWithoutThem) {
    EXPECT_TRUE(host().show_guides());
    EXPECT_EQ(host().default_ease(), 1);

    // Guides and ease differ from the defaults checked above, so a host still answering with those
    // would fail.
    startup::Preferences prefs;
    prefs.comp_preset = 3;
    prefs.comp_seconds = 4.5;
    prefs.backup_on_save = true;
    prefs.recent_limit = 7;
    prefs.show_guides = false;
    prefs.default_ease = 2;
    app.set_global(shell::PreferencesGlobal{std::make_shared<const startup::EditorPreferenceStore>(prefs)});
    EXPECT_EQ(host().default_ease(), 2);
    const document::DocumentPreferences told = host().preferences();
    EXPECT_EQ(told.comp_preset, 3u);
    EXPECT_EQ(told.comp_seconds, 4.5);
    EXPECT_TRUE(told.backup_on_save);
    EXPECT_EQ(told.recent_limit, 7u);
    EXPECT_FALSE(host().show_guides());
}

TEST_F(AppHostTest, TheAdvancedPreferenceTakesEffectAtOnceAndIsSaved) {
    shell::ShellPrefs prefs;
    prefs.show_guides = false;
    // Shared with the store, so the test can count the saves after handing the store over.
    const auto saves = std::make_shared<int>(0);
    app.set_global(shell::PreferencesGlobal{std::make_shared<const CountingStore>(prefs, saves)});
    EXPECT_FALSE(host().advanced_mode());

    host().set_advanced_preference(false);
    EXPECT_EQ(*saves, 0) << "the mode in force is not saved again";

    host().set_advanced_preference(true);
    EXPECT_TRUE(ui::is_advanced_mode(app));
    EXPECT_TRUE(host().advanced_mode());
    EXPECT_TRUE(shell::current_shell_prefs(app).advanced);
    EXPECT_FALSE(shell::current_shell_prefs(app).show_guides);  // the rest is kept
    EXPECT_EQ(*saves, 1);

    // Going back is a change as well, so the count rises to 2; the repeat after it leaves it
    // there.
    host().set_advanced_preference(false);
    EXPECT_FALSE(host().advanced_mode());
    EXPECT_FALSE(shell::current_shell_prefs(app).advanced);
    EXPECT_EQ(*saves, 2);
    host().set_advanced_preference(false);
    EXPECT_EQ(*saves, 2);
}

}  // namespace
}  // namespace editor::controller
