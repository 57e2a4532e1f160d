#include "editor/controller/opened_paths.hpp"

#include <filesystem>
#include <utility>

#include "editor/commands/file_commands.hpp"
#include "gui/window/window.hpp"

namespace editor::controller {

void pump_opened_paths(OpenedPaths::Receiver batches, WeakEditor editor, gui::WindowHandle main_window) {
    batches.on_receive([editor = std::move(editor), main_window](std::vector<std::string>&& batch, gui::App& app) {
        if (!app.window(main_window)) return;
        const std::vector<std::filesystem::path> paths(batch.begin(), batch.end());
        update_editor(app, editor, [&](Editor& e, EditorHost& host) { commands::open_paths(e, host, paths); });
        // Files handed over by a later start: the editor comes to the front with them.
        if (gui::Window* window = app.window(main_window)) window->activate();
    });
}

}  // namespace editor::controller
