#include "tools/app_tools.hpp"

#include <optional>

#include "editor/controller/editor_entity.hpp"
#include "gui-kit/root.hpp"
#include "gui/window/window.hpp"
#include "shell/main_window.hpp"

namespace tools {

bool AppTools::waiting_for_user(gui::App& app) const {
    if (!editor::controller::find_editor(app)) return false;
    gui::Window* window = shell::find_main_window(app);
    if (window == nullptr) return false;
    const std::optional<gui::Entity<gui_kit::Root>> root = gui_kit::Root::of(*window);
    return root && app.read(*root).dialogs() > 0;
}

}  // namespace tools
