// The Settings window on a real window of an X display, opened with Ctrl+, from the editor
// window and driven by real clicks: each page in turn, every General and Appearance control
// with "preferences.json" read back after each change, and the switch to dark and back,
// which repaints the editor window and the Settings window at once. Each page's screen is
// saved for people to look at and compared with its stored picture within two 8-bit levels
// per channel (KINEMA_UPDATE_GOLDENS=1 writes them anew).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor_app_screen.hpp"
#include "event_driver.hpp"
#include "platform/json.hpp"
#include "shell/actions/shell_bindings.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/preference_saves.hpp"
#include "shell/preference_store.hpp"
#include "shell/settings/settings_actions.hpp"
#include "shell/settings/settings_window.hpp"
#include "shell/small_file.hpp"
#include "startup/preferences/editor_preference_store.hpp"

namespace editor::views {
namespace {

using namespace std::chrono_literals;
namespace drive = gui::testing;
namespace json = platform::json;

// A user welcomed before, so that "Show tour" has something to change.
std::shared_ptr<const ::shell::PreferenceStore> welcomed_store() {
    startup::Preferences prefs;
    prefs.welcomed = true;
    return std::make_shared<startup::EditorPreferenceStore>(prefs);
}

class SettingsWindowScreen : public testing::EditorAppScreen {
protected:
    SettingsWindowScreen() : EditorAppScreen(welcomed_store(), "settings-window") {
        app.default_global<::shell::ml::ModelsState>().wanted = {"people", "subject"};
        app.bind_keys(::shell::shell_key_bindings());
        testing::show_menu_names(app);
    }

    gui::Window* settings_window() {
        const auto* known = app.try_global<::shell::settings::SettingsWindow>();
        return known ? app.window(known->window) : nullptr;
    }

    void expect_screen(gui::Window& w, const std::string& name) { testing::expect_golden_screen(settled(w), name); }

    // What `w` paints, for a window the Settings window covers in part on the screen.
    void expect_painted(gui::Window& w, const std::string& name) {
        ASSERT_TRUE(app.run_until([&] { return !w.dirty(); }, 10s));
        testing::expect_golden_screen(w.render_image(), name);
    }

    // The key `key` of "preferences.json" as written, once no save runs or waits.
    std::string saved(std::string_view key) {
        EXPECT_TRUE(app.run_until([&] { return ::shell::preferences_saves_settled(app); }, 10s));
        const auto text = ::shell::read_small_file(folder.path() / info.identifier / "preferences.json");
        if (!text) return "(no file)";
        const auto parsed = json::parse(*text);
        if (!parsed) return "(not JSON)";
        return json::dump((*parsed)[key]);
    }

    std::vector<gui::Subscription> handlers = ::shell::settings::handle_settings_actions(app);
};

TEST_F(SettingsWindowScreen, EachPageEachControlAndTheDarkAppearance) {
    gui::Window* const main = testing::open_editor_window<testing::WindowRoot>(app, editor, true);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(app.run_until([&] { return !main->dirty(); }, 10s));
    drive::key(*main, ",", {.control = true});
    ASSERT_TRUE(app.run_until([&] { return settings_window() != nullptr; }, 10s));
    gui::Window& w = *settings_window();
    ASSERT_TRUE(app.run_until([&] { return !w.dirty(); }, 10s));
    EXPECT_EQ(w.viewport_size().width, 760);
    EXPECT_EQ(w.title(), "Settings");

    // Every page, chosen in the navigation.
    expect_screen(w, "settings_general");
    struct Page {
        const char* item;
        const char* golden;
    };
    const Page pages[] = {{"settings-Appearance", "settings_appearance"},
                          {"settings-Animation", "settings_animation"},
                          {"settings-Playback", "settings_playback"},
                          {"settings-Models", "settings_models"},
                          {"settings-About", "settings_about"}};
    for (const Page& page : pages) {
        click(w, page.item);
        EXPECT_TRUE(w.find(page.item)->selected) << page.item;
        expect_screen(w, page.golden);
    }

    // Each General control, with what the file holds after it.
    struct Change {
        std::vector<const char*> clicks;
        const char* key;
        const char* written;
    };
    const Change general[] = {
        {{"language", "menu-item:3"}, "language", "\"fr\""},
        {{"language", "menu-item:1"}, "language", "\"en\""},
        {{"language", "menu-item:0"}, "language", "null"},
        {{"on-launch", "menu-item:1"}, "on_launch", "\"last_document\""},
        {{"recent-limit", "menu-item:4"}, "recent_limit", "20"},
        {{"recent-limit", "menu-item:0"}, "recent_limit", "0"},
        {{"setting-mode/1"}, "advanced", "true"},
        {{"setting-mode/0"}, "advanced", "false"},
        {{"show-guides"}, "show_guides", "false"},
        {{"replay-tour"}, "welcomed", "false"},
    };
    click(w, "settings-General");
    for (const Change& change : general) {
        SCOPED_TRACE(change.clicks.front());
        for (const char* id : change.clicks) click(w, id);
        EXPECT_EQ(saved(change.key), change.written);
    }
    expect_screen(w, "settings_general_changed");

    // The Appearance controls; dark repaints both windows, and light again.
    click(w, "settings-Appearance");
    click(w, "reduce-dizore");
    EXPECT_EQ(saved("reduce_dizore"), "true");
    click(w, "appearance-2");
    EXPECT_EQ(saved("appearance"), "\"dark\"");
    expect_screen(w, "settings_appearance_dark");
    expect_painted(*main, "settings_editor_dark");
    click(w, "appearance-1");
    EXPECT_EQ(saved("appearance"), "\"light\"");
    expect_screen(w, "settings_appearance_light");
    expect_painted(*main, "settings_editor_light");
    click(w, "appearance-0");
    EXPECT_EQ(saved("appearance"), "\"system\"");

    // Ctrl+, in the Settings window itself keeps the one window.
    drive::key(w, ",", {.control = true});
    ASSERT_TRUE(app.run_until([&] { return !w.dirty(); }, 10s));
    EXPECT_EQ(app.windows().size(), 2u);
    EXPECT_EQ(settings_window(), &w);
}

}  // namespace
}  // namespace editor::views
