/*
 * Adds to the title bar the listeners for window actions, the choice of appearance and dropped
 * files. The window actions go straight to shell functions, the appearance is written to the
 * shell's preferences, and only a drop reaches the editor, through a weak reference kept in the
 * listener.
 */
#include "editor/controller/title_bar_listeners.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/file_commands.hpp"
#include "gui/window/window.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/actions/window_action_handlers.hpp"
#include "shell/settings/apply_preferences.hpp"

namespace editor::controller {

gui::Div attach_title_bar_listeners(gui::Div element, WeakEditor editor) {
    return std::move(element)
        .on_action<shell::ZoomWindow>(&shell::zoom_window)
        .on_action<shell::Minimize>(&shell::minimize_window)
        .on_action<shell::ContactSupport>(&shell::contact_support)
        .on_action<shell::SetAppearance>([](const shell::SetAppearance& chosen, gui::Window&, gui::App& app) {
            apply_appearance_choice(chosen.mode, app);
        })
        .on_drop_files(
            [editor = std::move(editor)](const std::vector<std::string>& dropped, gui::Window&, gui::App& app) {
                // The paths are built outside the step and lent to it by reference, so the step
                // has to run before update_editor returns.
                const std::vector<std::filesystem::path> paths(dropped.begin(), dropped.end());
                update_editor(app, editor, [&](Editor& e, EditorHost& host) { commands::drop_files(e, host, paths); });
            });
}

// Changes the appearance alone; the other preferences keep their values, because the change edits
// them in place.
void apply_appearance_choice(shell::AppearanceMode mode, gui::App& app) {
    shell::change_shell_prefs(app, [mode](shell::ShellPrefs& prefs) { prefs.appearance = mode; });
}

}  // namespace editor::controller
