/*
 * Builds click handlers that dispatch actions through the window instead of calling commands
 * directly. Each handler keeps its own clone of the given action, so the caller's reference need
 * not outlive the call.
 */
#include "editor/controller/action_clicks.hpp"

#include <memory>

#include "editor/actions.hpp"
#include "gui/window/window.hpp"

namespace editor::controller {

ui::Handler dispatch_editor_action(const gui::Action& action) {
    std::shared_ptr<const gui::Action> held = action.clone();
    return ui::handler([held](gui::Window& window, gui::App&) { window.dispatch_action(*held->clone()); });
}

ui::Handler run_menu_item_action(const gui::Action& action) {
    std::shared_ptr<const gui::Action> held = action.clone();
    return ui::handler([held](gui::Window& window, gui::App&) {
        window.dispatch_action(*held->clone());
        // Dispatched second, so the item's own action goes out before the menu is told to close.
        window.dispatch_action(kinema::CloseMenu{});
    });
}

ui::ValueHandler<std::size_t> dispatch_zoom_mode() {
    return ui::value_handler<std::size_t>([](std::size_t choice, gui::Window& window, gui::App&) {
        // Index 0 fits the view; every other index, not just 1, goes to 100%.
        if (choice == 0) window.dispatch_action(kinema::ZoomFit{});
        else window.dispatch_action(kinema::Zoom100{});
    });
}

}  // namespace editor::controller
