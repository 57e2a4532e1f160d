/*
 * Brings the application up in a fixed order and hands over to `start_app`. Without loaded
 * settings, `run_app` logs an error, asks the app to quit and does nothing else. Otherwise it
 * registers the actions, installs the host, the quit guard and the preferences, and binds the
 * shell's keys. Shared state is kept in globals of the `gui::App`, among them the action registry,
 * the preference store and the handlers' subscriptions, so later steps find it through `app`
 * alone.
 */
#include "startup/run_app.hpp"

#include <memory>
#include <utility>

#include "editor/controller/action_routes.hpp"
#include "editor/controller/editor_shell_host.hpp"
#include "editor/views/editor_window.hpp"
#include "gui-kit/root.hpp"
#include "gui/input/action_registry.hpp"
#include "platform/log.hpp"
#include "platform/ui_language.hpp"
#include "shell/actions/app_action_handlers.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/actions/shell_bindings.hpp"
#include "shell/app_content.hpp"
#include "shell/app_info.hpp"
#include "shell/host.hpp"
#include "shell/quit_guard.hpp"
#include "shell/reduce_dizore.hpp"
#include "shell/settings/apply_preferences.hpp"
#include "shell/settings/settings_actions.hpp"
#include "shell/update/updates.hpp"
#include "startup/log_targets.hpp"
#include "startup/preferences/editor_preference_store.hpp"
#include "ui/appearance.hpp"
#include "ui/color/recent_colors.hpp"
#include "ui/logo/brand_logo.hpp"
#include "ui/system_language.hpp"
#include "ui/theme_colors.hpp"

namespace startup {

namespace {

// The application-wide handlers live as long as the app.
struct AppActionHandlers {
    std::vector<gui::Subscription> subscriptions;
    std::vector<gui::Subscription> settings;
};

// Every action by its name, for bindings and menus written as text.
void register_actions(gui::App& app) {
    gui::ActionRegistry& registry = app.default_global<gui::ActionRegistry>();
    // Both registrations run before either result is looked at, so a name clash among the shell's
    // actions does not keep the editor's from being added. A clash is only logged and start-up
    // goes on.
    const bool shell_added = shell::register_shell_actions(registry);
    const bool editor_added = editor::controller::register_editor_actions(registry);
    if (!shell_added || !editor_added) {
        platform::log::write(platform::log::Level::Warn, kStartupLog, "an action name was registered twice");
    }
}

// The colour picker's recent colours live in the preferences, saved with them.
void register_recent_colors(gui::App& app) {
    ui::color::register_recent_color_store(
        app, {[](gui::App& a) { return shell::current_shell_prefs(a).recent_colors; },
              [](gui::App& a, const ui::color::RecentColors& colors) {
                  shell::change_shell_prefs(a, [&](shell::ShellPrefs& prefs) { prefs.recent_colors = colors; });
              }});
}

void install_preferences(gui::App& app, const Preferences& prefs) {
    register_recent_colors(app);
    // A language set in the preferences wins; the system's is asked for only when none is set.
    platform::set_current_ui_language(prefs.language ? static_cast<std::uint8_t>(*prefs.language)
                                                     : ui::system_language());
    ui::set_advanced_mode(prefs.advanced, app);
    app.set_global(shell::PreferencesGlobal{std::make_shared<EditorPreferenceStore>(prefs)});
    ui::install_theme_colors(app);
    ui::set_appearance(prefs.appearance, app);
    // The content may be null, and then this step is skipped like for content that does not apply
    // it.
    if (shell::AppContent* content = shell::host(app)->content(); content && content->applies_reduce_dizore()) {
        shell::apply_reduce_dizore(app);
    }
    // A logo installed earlier stays: only the first installation counts.
    ui::logo::set_brand_logo_svg(shell::app().logo_svg);
}

}  // namespace

void run_app(gui::App& app, StartupData data) {
    if (!data.settings) {
        platform::log::write(platform::log::Level::Error, kRunLog, "startup failed");
        app.quit();
        return;
    }
    // The registry is filled before any keys are bound further down.
    register_actions(app);
    // Before the preferences, which read the host's content.
    shell::install_host(app, std::make_shared<editor::controller::EditorShellHost>());
    shell::install_quit_guard(app);
    gui_kit::init(app);
    install_preferences(app, data.settings->preferences);
    editor::views::install_window_toasts(app);
    // The shell's keys go in before the editor's, which `start_app` adds as its first step.
    app.bind_keys(shell::shell_key_bindings());
    shell::update::start_update_checks(app);
    // The returned subscriptions are stored in a global because as locals they would end with this
    // function.
    app.set_global(AppActionHandlers{shell::handle_app_actions(app), shell::settings::handle_settings_actions(app)});
    // Moves the settings out of `data`, so anything that reads `data.settings`, as the preferences
    // step does, has to come earlier.
    start_app(app, std::move(*data.settings), std::move(data.launch_paths), data.demo, std::move(data.open_requests));
}

}  // namespace startup
