// The start: the run step installs preferences, language, theme, keys, menus and handlers,
// then the start step opens the main window; a failed settings load ends the program first.
#include "startup/run_app.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "captured_log.hpp"
#include "editor/controller/editor_shell_host.hpp"
#include "gui-kit/theme.hpp"
#include "gui/color.hpp"
#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "platform/ui_language.hpp"
#include "scoped_env.hpp"
#include "shell/app_info.hpp"
#include "shell/host.hpp"
#include "shell/main_window.hpp"
#include "shell/quit_guard.hpp"
#include "shell/session_folder.hpp"
#include "shell/toasts.hpp"
#include "startup/app_record.hpp"
#include "startup/preferences/editor_preference_store.hpp"
#include "ui/color/recent_colors.hpp"
#include "ui/logo/brand_logo.hpp"
#include "ui/toast.hpp"

namespace startup {
namespace {

// Calls run_app directly with settings made by the test, on an offscreen app whose data folder is
// the test's own.
class RunApp : public ::testing::Test {
protected:
    // Taking the log here throws away the lines of earlier tests, so a later take() gives only
    // what this test caused.
    RunApp() {
        shell::set_app(kinema_app_info());
        platform::testing::CapturedLog::instance().take();
    }
    // The language belongs to the process, and run() may have changed it, as the German test does.
    ~RunApp() override { platform::set_current_ui_language(0); }

    // No settings stands for a load that failed. The receiving end of a new request channel is
    // handed over, and nothing is sent through it.
    void run(std::optional<SettingsFiles> settings) {
        auto requests = OpenRequests::make(app);
        run_app(app, {std::move(settings), {}, false, std::move(requests.second)});
    }

    // The order of these three matters: the variable needs the folder's path, and both must be in
    // place before the app runs. They are destroyed in reverse, so the app is gone before the
    // variable and the folder are.
    const platform::PrivateFolder data = platform::PrivateFolder::create("run-app").value();
    const platform::testing::ScopedEnv data_home{"XDG_DATA_HOME", data.path().c_str()};
    gui::App app{gui::testing::offscreen_platform()};
};

TEST_F(RunApp, AFailedSettingsLoadQuitsBeforeAnyWindow) {
    run(std::nullopt);
    // No windows, keys or menus: the failure has to be noticed before any of them is installed,
    // not undone afterwards.
    EXPECT_TRUE(app.windows().empty());
    EXPECT_TRUE(app.keymap().bindings().empty());
    EXPECT_TRUE(app.menus().empty());
    const auto lines = platform::testing::CapturedLog::instance().take();
    // Other lines may be logged as well, so one match on both target and message is enough.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const auto& l) { return l.target == "shell::run" && l.message == "startup failed"; }));
}

TEST_F(RunApp, TheLoadedPreferencesShapeTheFirstWindow) {
    SettingsFiles settings;
    // Each value set here is checked below through the part it affects, language, theme and stored
    // preferences, and not only by reading the settings back.
    settings.preferences.language = shell::UiLanguage::De;
    settings.preferences.appearance = shell::AppearanceMode::Dark;
    settings.preferences.gpu = false;
    run(settings);
    EXPECT_EQ(platform::current_ui_language(), 1);
    const gui_kit::Theme& theme = gui_kit::Theme::global(app);
    EXPECT_TRUE(theme.is_dark());
    EXPECT_EQ(theme.color("background"), *gui::parse_hex_color("#1e1e20"));
    EXPECT_FALSE(read_preferences(app).gpu);
    // Counts bindings by the start of the action's name, so a new binding in any of these groups
    // needs its number below changed.
    const auto bound = [this](std::string_view prefix) {
        return std::count_if(app.keymap().bindings().begin(), app.keymap().bindings().end(),
                             [prefix](const gui::KeyBinding& b) { return b.action->name().starts_with(prefix); });
    };
    EXPECT_EQ(bound("shell::home::"), 3);  // the start screen's
    // The start screen's names begin with "shell::" too, so its 3 are taken off the 9 that match,
    // which leaves 6.
    EXPECT_EQ(bound("shell::") - bound("shell::home::"), 6);
    EXPECT_EQ(bound("kinema::"), 86);
    EXPECT_EQ(app.menus().size(), 8u);
    ASSERT_EQ(app.windows().size(), 1u);
    EXPECT_EQ(shell::main_window(app), app.windows().front());
    // Lies below the test's XDG_DATA_HOME, so this also shows that the start used that folder.
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / shell::app().identifier / "recovery"));
    // Compares the addresses and not the text: the logo must be the app record's own data, not an
    // equal copy.
    EXPECT_EQ(ui::logo::brand_logo_source().data(), shell::app().logo_svg.data());
    // The cast gives null for any other kind of host, so this checks that the editor's host is the
    // one installed.
    EXPECT_NE(dynamic_cast<editor::controller::EditorShellHost*>(shell::host(app).get()), nullptr);
    // The start screen reads the editor's content through it.
    ASSERT_NE(shell::host(app)->content(), nullptr);
    EXPECT_EQ(shell::host(app)->content()->app_icon(), "icons/orbit.svg");
}

// The approval is never taken back, so the quit runs in a process of its own.
TEST_F(RunApp, AQuitWithNothingUnsavedEndsThisRunsSessionFolder) {
    // In this style the child process starts the test program anew and runs only this test, so it
    // builds its own fixture. It exits with 0 only if the quit came within five seconds, was
    // approved, and the session folder that existed before is gone. It must be set before
    // EXPECT_EXIT.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SettingsFiles settings;
            settings.preferences.gpu = false;
            run(settings);
            const shell::SessionFolder* folder = shell::session_folder();
            const bool claimed = folder != nullptr && std::filesystem::is_directory(folder->path);
            bool quitting = false;
            const gui::Subscription hook = app.on_quit([&quitting](gui::App&) {
                // Set inside the hook, so the loop below stops only once the quit has really
                // reached the app's handlers.
                quitting = true;
                // An already finished task, so this hook does not hold up the quit.
                return gui::Task<void>::ready(gui::Unit{});
            });
            gui::testing::key(*shell::find_main_window(app), "q", gui::Modifiers{.control = true});
            const bool quit = app.run_until([&quitting] { return quitting; }, std::chrono::seconds(5));
            const bool ended = claimed && !std::filesystem::exists(folder->path);
            std::_Exit(quit && shell::quit_approved() && ended ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(RunApp, RecentColoursLiveInThePreferencesAndToastsReachTheSlot) {
    SettingsFiles settings;
    settings.preferences.gpu = false;
    // Only the first place is filled, so the check on the second shows that empty places stay
    // empty when loaded.
    settings.preferences.recent_colors[0] = gui::Rgb8{10, 20, 30};
    run(settings);
    ui::color::RecentColors recent = ui::color::load_recent_colors(app);
    EXPECT_EQ(recent[0], (gui::Rgb8{10, 20, 30}));
    EXPECT_FALSE(recent[1]);
    // The new colour goes in front and pushes the old one back: from {10, 20, 30} alone to {1, 2,
    // 3}, {10, 20, 30}.
    app.try_global<ui::color::RecentColorStore>()->store(app, ui::color::with_recent_color(recent, {1, 2, 3}));
    // Read through the shell's preferences and not through load_recent_colors, to show that the
    // store wrote to the preferences themselves.
    recent = shell::current_shell_prefs(app).recent_colors;
    EXPECT_EQ(recent[0], (gui::Rgb8{1, 2, 3}));
    EXPECT_EQ(recent[1], (gui::Rgb8{10, 20, 30}));

    shell::show_toast(app, "Saved", true);
    const ui::ToastSlot* slot = app.try_global<ui::ToastSlot>();
    ASSERT_NE(slot, nullptr);
    // The slot can exist without a toast in it, so this is checked before the toast is read.
    ASSERT_TRUE(slot->current);
    EXPECT_EQ(slot->current->message, "Saved");
    EXPECT_TRUE(slot->current->sticky);
}

}  // namespace
}  // namespace startup
