// The apply step: a store the same as the installed one changes nothing; another one is
// saved and installed, and only what changed of the language and the advanced mode is set.
#include "shell/settings/apply_preferences.hpp"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "counting_store.hpp"
#include "gui_fixture.hpp"
#include "platform/ui_language.hpp"
#include "scoped_env.hpp"
#include "shell/shell_preference_store.hpp"
#include "ui/appearance.hpp"

namespace shell {
namespace {

using testing::CountingStore;

// Gives each test stores that share one save counter, so the count covers whichever store was
// asked to save. The UI language belongs to the process and not to the app, so the destructor sets
// it back for the tests that follow.
class ApplyPreferences : public gui::testing::GuiTest {
protected:
    std::shared_ptr<const PreferenceStore> store(const ShellPrefs& prefs) {
        return std::make_shared<CountingStore>(prefs, saves);
    }
    std::shared_ptr<const PreferenceStore> installed() { return app.try_global<PreferencesGlobal>()->store; }

    ~ApplyPreferences() override { platform::set_current_ui_language(0); }

    std::shared_ptr<int> saves = std::make_shared<int>(0);
};

TEST_F(ApplyPreferences, TheSameValuesChangeNothing) {
    ShellPrefs prefs;
    // Set in the installed store but never applied to the app, so the mode stays off unless
    // apply_preferences acts. The last check relies on that difference.
    prefs.advanced = true;
    const auto first = store(prefs);
    app.set_global(PreferencesGlobal{first});
    apply_preferences(app, store(prefs));
    EXPECT_EQ(*saves, 0);
    // Compares the pointers: a second store with equal values must not take the place of the
    // first.
    EXPECT_EQ(installed(), first);
    EXPECT_FALSE(ui::is_advanced_mode(app));  // not applied again either
}

TEST_F(ApplyPreferences, WithoutAStoreTheShellDefaultsStandIn) {
    apply_preferences(app, std::make_shared<ShellPreferenceStore>());
    EXPECT_FALSE(app.has_global<PreferencesGlobal>());
    apply_preferences(app, store(ShellPrefs{}));  // another kind: installed
    EXPECT_EQ(*saves, 1);
    EXPECT_NE(store_as<CountingStore>(*installed()), nullptr);
}

TEST_F(ApplyPreferences, AChangeIsSavedInstalledAndItsModeApplied) {
    app.set_global(PreferencesGlobal{store(ShellPrefs{})});
    int mode_notes = 0;
    // Counts notices of the mode as well as reading its value, so setting it again to what it
    // already was would be caught.
    const gui::Subscription watching = app.observe_global<ui::AdvancedMode>([&](gui::App&) { ++mode_notes; });

    ShellPrefs colours;
    colours.recent_colors[2] = Rgb8{1, 2, 3};
    apply_preferences(app, store(colours));
    EXPECT_EQ(*saves, 1);
    EXPECT_EQ(installed()->shell_prefs(), colours);
    // Only a colour differed, so the store is saved and installed while the mode and the
    // appearance stay untouched.
    EXPECT_EQ(mode_notes, 0);
    EXPECT_FALSE(app.has_global<ui::AppearanceSetting>());

    ShellPrefs advanced = colours;
    advanced.advanced = true;
    apply_preferences(app, store(advanced));
    EXPECT_EQ(*saves, 2);
    EXPECT_TRUE(ui::is_advanced_mode(app));
    EXPECT_EQ(mode_notes, 1);
}

TEST_F(ApplyPreferences, TheLanguageFollowsWhatChanged) {
    // The system prefers German.
    const platform::testing::ScopedEnv lc_all("LC_ALL", "de_DE.UTF-8");
    // LANGUAGE could otherwise put another language ahead of the one in LC_ALL.
    const platform::testing::ScopedEnv language("LANGUAGE", nullptr);
    struct Case {
        std::optional<UiLanguage> before, after;
        std::uint8_t shown_before, shown_after;
    };
    // The shown codes need not fit the preference, which reveals whether the language was set at
    // all. In the second case 3 stays 3 although the German system would give 1, as it does in the
    // first. In the fourth 2 stays 2, because the preference is the same before and after.
    const Case cases[] = {
        {UiLanguage::Fr, std::nullopt, 2, 1},  // back to the system's
        {std::nullopt, std::nullopt, 3, 3},  // following it already: left as it is
        {std::nullopt, UiLanguage::Hu, 1, 4},
        {UiLanguage::Sk, UiLanguage::Sk, 2, 2},
    };
    for (const Case& c : cases) {
        ShellPrefs before;
        before.language = c.before;
        before.welcomed = true;  // so that every case is a change
        ShellPrefs after;
        after.language = c.after;
        app.set_global(PreferencesGlobal{store(before)});
        // Set after the store is installed and just before the call, so the final value can only
        // be this one or the one that apply_preferences chose.
        platform::set_current_ui_language(c.shown_before);
        apply_preferences(app, store(after));
        EXPECT_EQ(platform::current_ui_language(), c.shown_after) << int(c.shown_before);
    }
}

}  // namespace
}  // namespace shell
