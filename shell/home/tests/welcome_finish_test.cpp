#include "shell/home/welcome_finish.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "counting_store.hpp"
#include "gui_fixture.hpp"
#include "platform/ui_language.hpp"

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
    const auto saves = std::make_shared<int>(0);
    app.set_global(PreferencesGlobal{std::make_shared<CountingStore>(ShellPrefs{}, saves)});
    apply_welcome(app, true, true);
    const std::shared_ptr<const PreferenceStore> installed = app.try_global<PreferencesGlobal>()->store;
    ASSERT_NE(store_as<CountingStore>(*installed), nullptr);
    EXPECT_TRUE(installed->shell_prefs().welcomed);
    EXPECT_TRUE(installed->shell_prefs().advanced);
    EXPECT_EQ(*saves, 1);
}

TEST(StartTour, FourStepsOverTheHomeGridsAndTheSearchField) {
    const std::vector<ui::components::tour::TourStep> steps = start_tour_steps();
    ASSERT_EQ(steps.size(), 4u);
    const char* const anchors[] = {"start-tasks", "start-new", "start-recent", "start-search"};
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].anchor, anchors[i]);
    EXPECT_EQ(steps[0].title, "Start with a task");
    EXPECT_EQ(steps[0].message, "Each card opens a short guide that walks you through it. You can close it any time.");
    EXPECT_EQ(steps[1].title, "Or start from scratch");
    EXPECT_EQ(steps[2].message, "Drop a file anywhere on this screen to open it.");
    EXPECT_EQ(steps[3].title, "Find anything");
    EXPECT_EQ(steps[3].message, "Type what you want to do. Tasks, templates and your files all show up here.");

    platform::set_current_ui_language(1);
    const std::string german = start_tour_steps()[0].title;
    platform::set_current_ui_language(0);
    EXPECT_NE(german, steps[0].title);
    EXPECT_FALSE(german.empty());
}

}  // namespace
}  // namespace shell::home
