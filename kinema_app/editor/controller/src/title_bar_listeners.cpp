#include "editor/controller/title_bar_listeners.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/file_commands.hpp"
#include "gui/window/window.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/actions/window_action_handlers.hpp"
#include "shell/shell_preference_store.hpp"
#include "ui/appearance.hpp"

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
                const std::vector<std::filesystem::path> paths(dropped.begin(), dropped.end());
                update_editor(app, editor, [&](Editor& e, EditorHost& host) { commands::drop_files(e, host, paths); });
            });
}

void apply_appearance_choice(shell::AppearanceMode mode, gui::App& app) {
    const auto choose = [mode](shell::ShellPrefs& prefs) { prefs.appearance = mode; };
    if (!shell::update_shell_prefs(app, choose)) {
        shell::ShellPrefs prefs;
        choose(prefs);
        const auto store = std::make_shared<const shell::ShellPreferenceStore>(prefs);
        app.set_global(shell::PreferencesGlobal{store});
        store->save_in_background(app);
    }
    ui::set_appearance(mode, app);
}

}  // namespace editor::controller
