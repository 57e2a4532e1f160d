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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/editor_shell_host.hpp"
#include "editor/controller/new_editor.hpp"
#include "editor_screen.hpp"
#include "event_driver.hpp"
#include "platform/json.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/actions/shell_bindings.hpp"
#include "shell/host.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/preference_saves.hpp"
#include "shell/preference_store.hpp"
#include "shell/settings/settings_actions.hpp"
#include "shell/settings/settings_window.hpp"
#include "shell/small_file.hpp"
#include "startup/key_bindings.hpp"
#include "startup/preferences/editor_preference_store.hpp"
#include "test_app.hpp"
#include "ui/appearance.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

using namespace std::chrono_literals;
namespace drive = gui::testing;
namespace json = platform::json;

class SettingsWindowScreen : public ::testing::Test {
protected:
    SettingsWindowScreen() {
        testing::use_stand_in_icons(app);
        ::shell::install_host(app, std::make_shared<controller::EditorShellHost>());
        startup::Preferences prefs;
        prefs.welcomed = true;  // so that "Show tour" has something to change
        app.set_global(::shell::PreferencesGlobal{std::make_shared<startup::EditorPreferenceStore>(prefs)});
        app.default_global<::shell::ml::ModelsState>().wanted = {"people", "subject"};
        ui::apply_theme_mode(false, app);
        app.bind_keys(::shell::shell_key_bindings());
        app.bind_keys(startup::bind_keys());
        testing::show_menu_names(app);
    }

    gui::Window* settings_window() {
        const auto* known = app.try_global<::shell::settings::SettingsWindow>();
        return known ? app.window(known->window) : nullptr;
    }

    void expect_screen(gui::Window& w, const std::string& name) {
        std::optional<gui::BgraImage> shown;
        const bool settled = app.run_until(
            [&] {
                if (w.dirty()) return false;
                shown = w.grab_screen();
                return shown && gui::testing::differing_pixels(*shown, w.render_image()) == 0;
            },
            60s);
        ASSERT_TRUE(settled && shown) << name << " never reached the screen";
        EXPECT_TRUE(gui::testing::save_png(*shown, testing::screenshot_folder() + "/" + name + ".png"));
        raster_core::testing::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + name + ".png",
                                                    gui::testing::rgba_of(*shown), 2);
    }

    // What `w` paints, for a window the Settings window covers in part on the screen.
    void expect_painted(gui::Window& w, const std::string& name) {
        ASSERT_TRUE(app.run_until([&] { return !w.dirty(); }, 10s));
        const gui::BgraImage painted = w.render_image();
        EXPECT_TRUE(gui::testing::save_png(painted, testing::screenshot_folder() + "/" + name + ".png"));
        raster_core::testing::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + name + ".png",
                                                    gui::testing::rgba_of(painted), 2);
    }

    void click(gui::Window& w, std::string_view id) {
        const gui::ElementRecord* found = w.find(id);
        ASSERT_NE(found, nullptr) << "no element " << id;
        drive::click(w, found->bounds.center());
        ASSERT_TRUE(app.run_until([&] { return !w.dirty(); }, 10s));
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

    // The app's record comes first: the editor below asks for it.
    const ::shell::AppInfo& info = ::shell::testing::test_app();
    gui::App app{gui::make_platform()};
    platform::PrivateFolder folder = platform::PrivateFolder::create("settings-window").value();
    platform::testing::ScopedEnv data_home{"XDG_DATA_HOME", folder.path().c_str()};
    std::vector<gui::Subscription> handlers = ::shell::settings::handle_settings_actions(app);
    controller::EditorEntity editor = app.new_entity<Editor>([this](gui::Context<Editor>& cx) {
        controller::NewEditor setup;
        setup.host = std::make_unique<controller::AppEditorHost>(app, cx.weak_entity());
        return controller::make_editor(cx, std::move(setup));
    });
    canvas::surface::CanvasHandle canvas = testing::attach_cpu_canvas(app, editor);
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
