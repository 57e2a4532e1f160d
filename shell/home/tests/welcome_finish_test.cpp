/*
 * Checks what finishing the welcome screen does: which preferences it sets, where they are saved
 * and what the tour that may follow says. The rules are tested first as plain functions from old
 * preferences to new ones. Then apply_welcome runs against a real app, once with a store installed
 * and once without, where the result is followed down to the file on disk. The last test reads the
 * tour's steps, also in a second language.
 */
#include "shell/home/welcome_finish.hpp"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "counting_store.hpp"
#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "platform/ui_language.hpp"
#include "scoped_env.hpp"
#include "shell/data_folder.hpp"
#include "shell/preference_keys.hpp"
#include "shell/preference_saves.hpp"
#include "shell/shell_preference_store.hpp"
#include "shell/small_file.hpp"
#include "test_app.hpp"

namespace shell::home {
namespace {

using testing::CountingStore;

TEST(WelcomeFinish, StartSetsTheChosenModeAndSkipKeepsTheMode) {
    struct Case {
        const char* name;
        bool was_advanced;
        bool started;
        bool advanced;
        bool becomes_advanced;
        bool tour;
    };
    // The mode picked on the screen counts only when the user starts. Both skip cases pick the
    // opposite of the current mode, so a choice applied by mistake would show. The tour runs just
    // for a start in simple mode.
    const Case cases[] = {
        {"start as a beginner", true, true, false, false, true},
        {"start in advanced mode", false, true, true, true, false},
        {"skip keeps simple", false, false, true, false, false},
        {"skip keeps advanced", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellPrefs prefs;
        prefs.advanced = c.was_advanced;
        // Stands for the settings the welcome has no business with; it must come back unchanged.
        prefs.show_guides = false;
        const ShellPrefs after = welcomed_prefs(prefs, c.started, c.advanced);
        EXPECT_TRUE(after.welcomed);
        EXPECT_EQ(after.advanced, c.becomes_advanced);
        EXPECT_FALSE(after.show_guides);
        EXPECT_EQ(welcome_runs_tour(c.started, c.advanced), c.tour);
    }
}

using ApplyWelcome = gui::testing::GuiTest;

TEST_F(ApplyWelcome, SavesTheWelcomedPreferencesInTheInstalledStore) {
    // The count lives outside the store, so it can be read whichever store object the global holds
    // after the save.
    const auto saves = std::make_shared<int>(0);
    app.set_global(PreferencesGlobal{std::make_shared<CountingStore>(ShellPrefs{}, saves)});
    apply_welcome(app, true, true);
    const std::shared_ptr<const PreferenceStore> installed = app.try_global<PreferencesGlobal>()->store;
    // The store must still be of the installed kind, not replaced by the shell's own.
    ASSERT_NE(store_as<CountingStore>(*installed), nullptr);
    EXPECT_TRUE(installed->shell_prefs().welcomed);
    EXPECT_TRUE(installed->shell_prefs().advanced);
    EXPECT_EQ(*saves, 1);
}

// Without an installed store the shell's own stands in with its defaults, and its file
// receives the welcome.
TEST_F(ApplyWelcome, WithoutAStoreSavesTheShellDefaultsWelcomed) {
    shell::testing::test_app();
    const platform::PrivateFolder folder = platform::PrivateFolder::create("welcome-finish").value();
    const platform::testing::ScopedEnv data_home{"XDG_DATA_HOME", folder.path().c_str()};
    // Guards the premise: with a store already set, the fallback would not be tested.
    ASSERT_EQ(app.try_global<PreferencesGlobal>(), nullptr);

    apply_welcome(app, true, true);
    ShellPrefs expected;
    expected.welcomed = true;
    expected.advanced = true;
    const PreferencesGlobal* slot = app.try_global<PreferencesGlobal>();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(store_as<ShellPreferenceStore>(*slot->store), nullptr);
    EXPECT_EQ(slot->store->shell_prefs(), expected);
    // The file is written in the background, so reading it before the saves settle could find it
    // absent or old. The loop gives up after ten seconds and fails the test.
    ASSERT_TRUE(app.run_until([&] { return preferences_saves_settled(app); }, std::chrono::seconds(10)));
    // Compares the whole text, so a setting that strays from its default is caught too.
    EXPECT_EQ(read_small_file(*data_dir() / "preferences.json"), shell_preferences_text(expected));
}

TEST(StartTour, FourStepsOverTheHomeGridsAndTheSearchField) {
    const std::vector<ui::components::tour::TourStep> steps = start_tour_steps();
    ASSERT_EQ(steps.size(), 4u);
    // The order is that of the tour, and the size check above keeps the loop within this array.
    const char* const anchors[] = {"start-tasks", "start-new", "start-recent", "start-search"};
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].anchor, anchors[i]);
    EXPECT_EQ(steps[0].title, "Start with a task");
    EXPECT_EQ(steps[0].message, "Each card opens a short guide that walks you through it. You can close it any time.");
    EXPECT_EQ(steps[1].title, "Or start from scratch");
    EXPECT_EQ(steps[2].message, "Drop a file anywhere on this screen to open it.");
    EXPECT_EQ(steps[3].title, "Find anything");
    EXPECT_EQ(steps[3].message, "Type what you want to do. Tasks, templates and your files all show up here.");

    // The language is a setting of the whole process, so it goes back to 0 before the checks, or
    // later tests would read other texts. The steps built earlier keep their wording, which is
    // what the German title is compared with.
    platform::set_current_ui_language(1);
    const std::string german = start_tour_steps()[0].title;
    platform::set_current_ui_language(0);
    EXPECT_NE(german, steps[0].title);
    EXPECT_FALSE(german.empty());
}

}  // namespace
}  // namespace shell::home
