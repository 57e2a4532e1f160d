// The editor's Settings rows in a window over a preferences file of their own: which rows
// each page gets, how stored values show (values of no option show none), and clicks that
// end in "preferences.json" written, or in nothing when the value chosen is the one in force.
#include "preferences_rows/editor_rows.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component_fixture.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/data_folder.hpp"
#include "shell/preference_saves.hpp"
#include "shell/settings/apply_preferences.hpp"
#include "shell/small_file.hpp"
#include "startup/preferences/editor_preference_store.hpp"
#include "startup/preferences/preferences_file.hpp"
#include "test_app.hpp"
#include "ui/appearance.hpp"
#include "window_golden.hpp"

namespace preferences_rows {
namespace {

namespace fs = std::filesystem;
using shell::SettingsPage;
using startup::Preferences;
using Kind = SettingsPage::Kind;

const SettingsPage kAnimation = SettingsPage::app(std::string(kAnimationPage));
const SettingsPage kPlayback = SettingsPage::app(std::string(kPlaybackPage));

// The controls of the rows, in the order they are drawn.
constexpr std::string_view kControls[] = {"advanced", "comp-preset",    "comp-seconds", "default-ease",
                                          "backup",   "preview-memory", "gpu"};

// Each test gets a new fixture, so it starts with its own empty data folder and a store of default
// preferences. The members at the end of the class are initialised before the constructor body
// runs, so the environment already points at that folder when the app is set up.
class EditorRows : public ui::testing::ComponentTest {
protected:
    EditorRows() {
        shell::testing::test_app();
        gui_kit::init(app);
        // Pages read their values from this global, so a store has to be in place before any test
        // shows one.
        install(Preferences{});
    }

    // Replaces the global with a newly made store and writes no file. Tests rely on both: a
    // changed store pointer means a preference was applied, and a missing file means nothing was
    // saved.
    void install(const Preferences& prefs) {
        app.set_global(shell::PreferencesGlobal{std::make_shared<startup::EditorPreferenceStore>(prefs)});
    }
    gui::Window& show(const SettingsPage& page) {
        // The page is captured by copy because callers pass temporaries such as {Kind::General},
        // which are gone once the calling statement ends.
        return open(
            [this, page](gui::Window&, auto&) {
                return gui::div()
                    .size_full()
                    .flex_col()
                    .px(24)
                    .py(8)
                    .bg(gui_kit::color(app, "background"))
                    .children(editor_rows(page, app));
            },
            {520, 300});
    }
    // Opens the dropdown `id` and chooses its entry `index`.
    void choose(gui::Window& w, const std::string& id, int index) {
        click_on(w, id);
        // The entry counts from 0 and is addressed by its path inside the open popover, so the
        // click above has to come first. For "comp-seconds" and 1 the path is
        // "dropdown-menu:comp-seconds/popover-content/popup-menu/menu-item:1".
        click_on(w, "dropdown-menu:" + id + "/popover-content/popup-menu/menu-item:" + std::to_string(index));
    }
    // Runs the app until no save is pending, for at most ten seconds. Call it between a click and
    // any look at the file, and assert its result, or a slow save would be mistaken for a missing
    // one.
    bool settle() {
        return app.run_until([&] { return shell::preferences_saves_settled(app); }, std::chrono::seconds(10));
    }
    // Worked out on each call from the data folder, which XDG_DATA_HOME redirects for the life of
    // the fixture.
    fs::path file() const { return *shell::data_dir() / "preferences.json"; }
    // The controls drawn, in order.
    static std::vector<std::string_view> controls(gui::Window& w) {
        std::vector<std::string_view> found;
        // The records form the outer loop, so the result follows drawing order. With the loops
        // swapped it would always follow kControls and the order check would prove nothing. A
        // control recorded twice is listed twice.
        for (const gui::ElementRecord& r : w.records()) {
            for (std::string_view id : kControls)
                if (r.id == id) found.push_back(id);
        }
        return found;
    }

    // Declared before the variable that names it: the folder exists before XDG_DATA_HOME points to
    // it, and the variable is restored before the folder object is destroyed.
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("editor-rows").value();
    platform::testing::ScopedEnv xdg_{"XDG_DATA_HOME", folder_.path().c_str()};
};

TEST_F(EditorRows, EachPageGetsItsRowsInOrder) {
    struct Case {
        SettingsPage page;
        std::vector<std::string_view> controls;
    };
    const Case cases[] = {
        {{Kind::General}, {"advanced"}},
        {kAnimation, {"comp-preset", "comp-seconds", "default-ease", "backup"}},
        {kPlayback, {"preview-memory", "gpu"}},
        {{Kind::Appearance}, {}},
        {{Kind::AiConnect}, {}},
        {{Kind::Models}, {}},
        {{Kind::About}, {}},
        {SettingsPage::app("animation"), {}},  // ids compare byte for byte
        {SettingsPage::app("Playback "), {}},
        {SettingsPage::app("General"), {}},
    };
    for (const Case& c : cases) {
        // The row count is checked for every page, including those that must get none; a window is
        // opened only where controls are expected. Together the two checks require exactly one row
        // for each control.
        EXPECT_EQ(editor_rows(c.page, app).size(), c.controls.size()) << c.page.app_id;
        if (!c.controls.empty()) {
            EXPECT_EQ(controls(show(c.page)), c.controls) << c.page.app_id;
        }
    }
}

TEST_F(EditorRows, StoredValuesShowAsTheirOptions) {
    struct Case {
        const char* what;
        std::function<void(Preferences&)> set;
        SettingsPage page;
        std::string control;
        std::string shown;
    };
    // Durations are matched after rounding to whole seconds: 9.5 becomes 10 and shows "10 s",
    // while 12.5 becomes 13, which is no option, so the label is empty. 1e300 and NaN have no
    // integer equivalent, and converting them directly would be undefined behaviour. Ease 7 is the
    // exception to the empty label: it shows "Smooth". Cases with an empty setter pin the
    // defaults.
    const Case cases[] = {
        {"defaults", [](Preferences&) {}, kAnimation, "comp-seconds", "10 s"},
        {"12.5 s rounds to 13", [](Preferences& p) { p.comp_seconds = 12.5; }, kAnimation, "comp-seconds", ""},
        {"9.5 s rounds to 10", [](Preferences& p) { p.comp_seconds = 9.5; }, kAnimation, "comp-seconds", "10 s"},
        {"60.4 s", [](Preferences& p) { p.comp_seconds = 60.4; }, kAnimation, "comp-seconds", "60 s"},
        {"a huge duration", [](Preferences& p) { p.comp_seconds = 1e300; }, kAnimation, "comp-seconds", ""},
        {"no number", [](Preferences& p) { p.comp_seconds = std::numeric_limits<double>::quiet_NaN(); }, kAnimation,
         "comp-seconds", ""},
        {"preset 0", [](Preferences&) {}, kAnimation, "comp-preset", "HD video"},
        {"preset 1", [](Preferences& p) { p.comp_preset = 1; }, kAnimation, "comp-preset", "Vertical (Reels, Shorts)"},
        {"preset 9", [](Preferences& p) { p.comp_preset = 9; }, kAnimation, "comp-preset", "HD 720"},
        {"ease 0", [](Preferences& p) { p.default_ease = 0; }, kAnimation, "default-ease", "Even"},
        {"ease 1", [](Preferences&) {}, kAnimation, "default-ease", "Smooth"},
        {"ease 2", [](Preferences& p) { p.default_ease = 2; }, kAnimation, "default-ease", "Jump"},
        {"ease 7, as new keys get it", [](Preferences& p) { p.default_ease = 7; }, kAnimation, "default-ease",
         "Smooth"},
        {"512 MiB", [](Preferences& p) { p.preview_mb = 512; }, kPlayback, "preview-memory", "0.5 GB"},
        {"2048 MiB", [](Preferences&) {}, kPlayback, "preview-memory", "2 GB"},
        {"3000 MiB", [](Preferences& p) { p.preview_mb = 3000; }, kPlayback, "preview-memory", ""},
        {"8192 MiB", [](Preferences& p) { p.preview_mb = 8192; }, kPlayback, "preview-memory", "8 GB"},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        c.set(prefs);
        install(prefs);
        gui::Window& w = show(c.page);
        // Guards the dereference below. A failure here ends the whole test, so later cases do not
        // run.
        ASSERT_NE(w.find(c.control), nullptr) << c.what;
        EXPECT_EQ(w.find(c.control)->label, c.shown) << c.what;
    }
}

// From the defaults, one click turns "advanced" on and "gpu" off, so the values stored here for
// those two are the opposite of their defaults, and a switch that ignored the store would be
// caught.
TEST_F(EditorRows, TheSwitchesShowTheirFields) {
    Preferences prefs;
    prefs.advanced = true;
    prefs.backup_on_save = true;
    prefs.gpu = false;
    install(prefs);
    EXPECT_TRUE(show({Kind::General}).find("advanced")->selected);
    EXPECT_TRUE(show(kAnimation).find("backup")->selected);
    EXPECT_FALSE(show(kPlayback).find("gpu")->selected);
}

TEST_F(EditorRows, ChoosingAnOptionStoresItsValueInTheFile) {
    struct Case {
        std::function<void(Preferences&)> before;
        SettingsPage page;
        std::string control;
        int entry;
        std::function<void(Preferences&)> after;
    };
    // Every case starts from a value other than the one chosen, since choosing the value in force
    // would save nothing. For example, 3000 MiB matches no entry, and entry 3 of "preview-memory"
    // stores 4096.
    const Case cases[] = {
        {[](Preferences& p) { p.preview_mb = 3000; }, kPlayback, "preview-memory", 3,
         [](Preferences& p) { p.preview_mb = 4096; }},
        {[](Preferences& p) { p.comp_seconds = 12.5; }, kAnimation, "comp-seconds", 2,
         [](Preferences& p) { p.comp_seconds = 15.0; }},
        {[](Preferences& p) { p.comp_preset = 9; }, kAnimation, "comp-preset", 1,
         [](Preferences& p) { p.comp_preset = 1; }},
        {[](Preferences& p) { p.default_ease = 7; }, kAnimation, "default-ease", 0,
         [](Preferences& p) { p.default_ease = 0; }},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        prefs.welcomed = true;  // kept: only the chosen field changes
        c.before(prefs);
        install(prefs);
        gui::Window& w = show(c.page);
        choose(w, c.control, c.entry);
        ASSERT_TRUE(settle());
        // The expected value is the installed one with a single field changed, so the comparisons
        // below also catch a save that resets or alters any other field.
        c.after(prefs);
        EXPECT_EQ(startup::read_preferences(app), prefs) << c.control;
        EXPECT_EQ(shell::read_small_file(file()), startup::preferences_text(prefs)) << c.control;
    }
}

TEST_F(EditorRows, ASwitchClickIsAppliedAndWritten) {
    gui::Window& w = show({Kind::General});
    click_on(w, "advanced");
    ASSERT_TRUE(settle());
    Preferences advanced;
    advanced.advanced = true;
    // The click has to reach the running interface as well as the store and the file, so the mode
    // is asked for separately.
    EXPECT_TRUE(ui::is_advanced_mode(app));
    EXPECT_TRUE(w.find("advanced")->selected);
    EXPECT_EQ(shell::read_small_file(file()), startup::preferences_text(advanced));

    gui::Window& playback = show(kPlayback);
    click_on(playback, "gpu");
    ASSERT_TRUE(settle());
    // Built on the first change, not on the defaults: the second save must still carry advanced =
    // true, which a row writing from an outdated copy would lose.
    Preferences no_gpu = advanced;
    no_gpu.gpu = false;
    EXPECT_EQ(shell::read_small_file(file()), startup::preferences_text(no_gpu));
}

TEST_F(EditorRows, ChoosingTheValueInForceSavesNothing) {
    // Holding the old store keeps it alive, so a new one cannot take its address. Comparing
    // pointers then reveals a replacement even when its contents are equal.
    const std::shared_ptr<const shell::PreferenceStore> before = app.try_global<shell::PreferencesGlobal>()->store;
    gui::Window& w = show(kAnimation);
    choose(w, "comp-seconds", 1);  // 10 s, the default
    choose(w, "default-ease", 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app.try_global<shell::PreferencesGlobal>()->store, before);
    EXPECT_FALSE(fs::exists(file()));
}

// The title bar's mode switch ends in the store that the Settings row makes, and switching
// to the mode in force saves nothing.
TEST_F(EditorRows, TheModeSwitchAndTheSettingsRowEndInTheSameStore) {
    // The two values that differ from the defaults let the later comparison show that both routes
    // keep the other fields.
    Preferences prefs;
    prefs.comp_seconds = 4;
    prefs.gpu = false;
    install(prefs);
    const std::shared_ptr<const shell::PreferenceStore> before = app.try_global<shell::PreferencesGlobal>()->store;
    // The installed preferences already have advanced off, so this must neither replace the store
    // nor create the file.
    shell::set_advanced_preference(false, app);
    ASSERT_TRUE(settle());
    EXPECT_EQ(app.try_global<shell::PreferencesGlobal>()->store, before);
    EXPECT_FALSE(fs::exists(file()));

    shell::set_advanced_preference(true, app);
    ASSERT_TRUE(settle());
    const std::shared_ptr<const shell::PreferenceStore> switched = app.try_global<shell::PreferencesGlobal>()->store;
    EXPECT_TRUE(ui::is_advanced_mode(app));

    install(prefs);
    // The interface's mode is held apart from the store, and installing preferences does not reset
    // it. Without this line the row's click would start from the mode the switch left on.
    ui::set_advanced_mode(false, app);
    gui::Window& w = show({Kind::General});
    click_on(w, "advanced");
    ASSERT_TRUE(settle());
    const std::shared_ptr<const shell::PreferenceStore> from_row = app.try_global<shell::PreferencesGlobal>()->store;
    // The two routes made separate store objects, so they are compared by content and not by
    // pointer.
    EXPECT_TRUE(from_row->same_as(*switched));
    prefs.advanced = true;
    EXPECT_EQ(startup::read_preferences(app), prefs);
    EXPECT_EQ(shell::read_small_file(file()), startup::preferences_text(prefs));
}

TEST_F(EditorRows, TheAnimationPageLooksAsItShould) {
    Preferences prefs;
    prefs.comp_preset = 4;
    prefs.comp_seconds = 30;
    prefs.backup_on_save = true;
    install(prefs);
    gui::Window& w = show(kAnimation);
    // The image depends on the window size, padding and background set in show(), so a change
    // there needs a new golden picture too.
    gui::testing::expect_window_matches_golden(w, KINEMA_GOLDEN "/editor_animation_rows.png", 2);
}

}  // namespace
}  // namespace preferences_rows
