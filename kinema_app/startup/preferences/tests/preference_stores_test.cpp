/*
 * Exercises the editor's and the shell's preference stores against a data folder on disk. The
 * fixture points XDG_DATA_HOME at a private folder; the tests queue saves on the app, run it until
 * the queue has settled and compare the file with the expected text. Others install a store as the
 * app's global and read it back, or compare two stores directly without touching the file.
 */
#include "startup/preferences/editor_preference_store.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "print_preferences.hpp"
#include "scoped_env.hpp"
#include "shell/data_folder.hpp"
#include "shell/preference_keys.hpp"
#include "shell/preference_saves.hpp"
#include "shell/shell_preference_store.hpp"
#include "shell/small_file.hpp"
#include "startup/preferences/preferences_file.hpp"
#include "startup/preferences/settings_files.hpp"
#include "temporaries.hpp"
#include "test_app.hpp"

namespace startup {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScopedEnv;

class PreferenceStores : public gui::testing::GuiTest {
protected:
    PreferenceStores() { shell::testing::test_app(); }

    // Dereferences the data folder unchecked, so it may be used only while the environment names
    // one, as xdg_ sees to.
    fs::path file() const { return *shell::data_dir() / "preferences.json"; }
    // Saves are queued, so the file may be read only after this returns true; false means that ten
    // seconds passed with saves still outstanding.
    bool settle() {
        return app.run_until([&] { return shell::preferences_saves_settled(app); }, std::chrono::seconds(10));
    }
    void install(std::shared_ptr<const shell::PreferenceStore> store) {
        app.set_global(shell::PreferencesGlobal{std::move(store)});
    }

    // Declared before xdg_, which takes its path: members are built in this order and destroyed in
    // reverse, so the folder outlives the variable's guard.
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("preference-stores").value();
    ScopedEnv xdg_{"XDG_DATA_HOME", folder_.path().c_str()};
};

TEST_F(PreferenceStores, QuickChangesLeaveTheLastStoreOnDisk) {
    // The two kinds alternate, so both writers share the one queue and its temporary file.
    Preferences last;
    // Even rounds save through the shell's store and odd ones through the editor's. The final
    // round, i = 49, is odd, so `last` ends with recent_limit 49 and comp_seconds 50.
    for (int i = 0; i < 50; ++i) {
        Preferences p;
        p.recent_limit = static_cast<std::uint64_t>(i);
        p.comp_seconds = 1 + i;
        if (i % 2 == 0) {
            shell::ShellPreferenceStore(p).save_in_background(app);
        } else {
            EditorPreferenceStore(p).save_in_background(app);
            last = p;
        }
    }
    ASSERT_TRUE(settle());
    // The limit of 49 is expected in the file as it stands, since the cut to 20 belongs to reading
    // and not to writing.
    EXPECT_EQ(shell::read_small_file(file()), preferences_text(last));
    EXPECT_EQ(shell::testing::temporaries_of(file()), std::vector<std::string>{});
}

TEST_F(PreferenceStores, AChangeRightBeforeQuittingStillReachesTheFile) {
    Preferences p;
    for (int i = 0; i < 5; ++i) {
        p.recent_limit = static_cast<std::uint64_t>(i);
        EditorPreferenceStore(p).save_in_background(app);
    }
    app.quit();  // the quit's hooks run now; the last save is written before they end
    // There is no settle() here, so the write has to be finished by the time quit() returns. `p`
    // still holds the values of the last round, with recent_limit 4.
    EXPECT_EQ(shell::read_small_file(file()), preferences_text(p));
}

TEST_F(PreferenceStores, TheShellStoreWritesItsOwnForm) {
    shell::ShellPrefs prefs;
    prefs.advanced = true;
    shell::ShellPreferenceStore(prefs).save_in_background(app);
    ASSERT_TRUE(settle());
    const auto text = shell::read_small_file(file());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, shell::shell_preferences_text(prefs));
    // The shell's text must also be readable by the editor's reader, because either kind of store
    // may have written the file last.
    const auto read = read_preferences_text(*text);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->advanced);
}

// The same save is queued twice, and only the installed store differs. The second half shows that
// the file was absent in the first because of the editor's store, not because the save could never
// succeed.
TEST_F(PreferenceStores, TheShellStoreNeverWritesOverTheEditorStore) {
    Preferences p;
    p.gpu = false;
    install(std::make_shared<EditorPreferenceStore>(p));
    shell::ShellPreferenceStore(p).save_in_background(app);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(fs::exists(file()));
    install(std::make_shared<shell::ShellPreferenceStore>());
    shell::ShellPreferenceStore(p).save_in_background(app);
    ASSERT_TRUE(settle());
    EXPECT_EQ(shell::read_small_file(file()), shell::shell_preferences_text(p));
}

TEST_F(PreferenceStores, ViewsReadTheEditorStoreOnly) {
    Preferences p;
    // Differs from the default of 2048, so the editor's record can be told from the fallback. The
    // lookup is tried with no store, then with the shell's store, and last with the editor's.
    p.preview_mb = 512;
    EXPECT_EQ(read_preferences(app), Preferences{});
    install(std::make_shared<shell::ShellPreferenceStore>(p));
    EXPECT_EQ(read_preferences(app), Preferences{});
    install(std::make_shared<EditorPreferenceStore>(p));
    EXPECT_EQ(read_preferences(app), p);
}

// All six editor keys are moved off their defaults, so one that was reset instead of copied would
// show in the comparison.
TEST_F(PreferenceStores, ANewShellPartKeepsTheEditorKeys) {
    Preferences p;
    p.comp_preset = 3;
    p.comp_seconds = 42.5;
    p.default_ease = 0;
    p.preview_mb = 4096;
    p.gpu = false;
    p.backup_on_save = true;
    shell::ShellPrefs shell_part;
    shell_part.welcomed = true;
    shell_part.language = shell::UiLanguage::De;
    const auto next = EditorPreferenceStore(p).with_shell_prefs(shell_part);
    const EditorPreferenceStore* editor = shell::store_as<EditorPreferenceStore>(*next);
    ASSERT_NE(editor, nullptr);
    Preferences expected = p;
    static_cast<shell::ShellPrefs&>(expected) = shell_part;
    EXPECT_EQ(editor->preferences(), expected);
}

// Each of the sixteen fields, changed alone, makes another store.
TEST_F(PreferenceStores, EveryFieldCountsForTheSameStore) {
    struct Case {
        const char* field;
        void (*change)(Preferences&);
    };
    // Every row sets a value other than the one in `base`. Some differences are easy to lose: no
    // language against English, an empty colour entry against black, and 10.0 seconds against
    // 10.000001.
    const Case cases[] = {
        {"appearance", [](Preferences& p) { p.appearance = shell::AppearanceMode::Dark; }},
        {"language none against English", [](Preferences& p) { p.language = shell::UiLanguage::En; }},
        {"on_launch", [](Preferences& p) { p.on_launch = shell::OnLaunch::LastDocument; }},
        {"recent_limit", [](Preferences& p) { p.recent_limit = 11; }},
        {"check_updates", [](Preferences& p) { p.check_updates = false; }},
        {"recent_colors",
         [](Preferences& p) {
             p.recent_colors[5] = shell::Rgb8{0, 0, 0};
         }},
        {"advanced", [](Preferences& p) { p.advanced = true; }},
        {"welcomed", [](Preferences& p) { p.welcomed = true; }},
        {"reduce_dizore", [](Preferences& p) { p.reduce_dizore = true; }},
        {"show_guides", [](Preferences& p) { p.show_guides = false; }},
        {"comp_preset", [](Preferences& p) { p.comp_preset = 1; }},
        {"comp_seconds", [](Preferences& p) { p.comp_seconds = 10.000001; }},
        {"default_ease", [](Preferences& p) { p.default_ease = 2; }},
        {"preview_mb", [](Preferences& p) { p.preview_mb = 2047; }},
        {"gpu", [](Preferences& p) { p.gpu = false; }},
        {"backup_on_save", [](Preferences& p) { p.backup_on_save = true; }},
    };
    Preferences base;
    base.recent_colors[1] = shell::Rgb8{10, 20, 30};
    for (const Case& c : cases) {
        Preferences changed = base;
        c.change(changed);
        // Asked from both sides, so the answer may not depend on which store does the comparing.
        // The third check makes sure that the changed record still equals itself.
        EXPECT_FALSE(EditorPreferenceStore(base).same_as(EditorPreferenceStore(changed))) << c.field;
        EXPECT_FALSE(EditorPreferenceStore(changed).same_as(EditorPreferenceStore(base))) << c.field;
        EXPECT_TRUE(EditorPreferenceStore(changed).same_as(EditorPreferenceStore(changed))) << c.field;
    }
    // Changes a single channel of an entry that is filled in both records, 30 against 31; the row
    // above covers only an empty entry against a filled one.
    Preferences other_channel = base;
    other_channel.recent_colors[1] = shell::Rgb8{10, 20, 31};
    EXPECT_FALSE(EditorPreferenceStore(base).same_as(EditorPreferenceStore(other_channel)));
}

TEST_F(PreferenceStores, StoresAreTheSameOnlyOfOneKindAndEveryField) {
    Preferences p;
    Preferences other_ease = p;
    // Both 7 and the default 1 give bezier keys, yet the stores must differ: the stored values are
    // compared, not their effect.
    other_ease.default_ease = 7;
    Preferences nan = p;
    nan.comp_seconds = std::numeric_limits<double>::quiet_NaN();
    const EditorPreferenceStore editor(p);
    EXPECT_TRUE(editor.same_as(EditorPreferenceStore(p)));
    EXPECT_FALSE(editor.same_as(EditorPreferenceStore(other_ease)));
    // Each kind has its own same_as, so the mixed pair is checked in both directions.
    EXPECT_FALSE(editor.same_as(shell::ShellPreferenceStore(p)));
    EXPECT_FALSE(shell::ShellPreferenceStore(p).same_as(editor));
    EXPECT_FALSE(EditorPreferenceStore(nan).same_as(EditorPreferenceStore(nan)));
    EXPECT_TRUE(shell::ShellPreferenceStore(p).same_as(shell::ShellPreferenceStore(p)));
}

TEST_F(PreferenceStores, WithoutADataFolderSavesWriteNothingAndLoadingGivesDefaults) {
    // These two guards override the fixture's folder until the end of the test, so file() must not
    // be called here.
    const ScopedEnv home("HOME", nullptr);
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    // A data folder can still be found with both variables unset. The test's premise then fails,
    // and going on would write into that folder.
    if (shell::data_dir()) GTEST_SKIP() << "the user database names a home folder";
    EditorPreferenceStore(Preferences{}).save_in_background(app);
    shell::ShellPreferenceStore().save_in_background(app);
    ASSERT_TRUE(settle());
    const SettingsFiles files = load_settings_files();
    EXPECT_TRUE(files.recent_paths.empty());
    EXPECT_EQ(files.preferences, Preferences{});
    EXPECT_EQ(files.window, std::nullopt);
    // The fixture's folder still exists but is no longer named by the environment, so nothing may
    // have been written to it.
    EXPECT_TRUE(fs::is_empty(folder_.path()));
}

}  // namespace
}  // namespace startup
