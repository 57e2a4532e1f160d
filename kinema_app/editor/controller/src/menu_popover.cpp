/*
 * Builds popovers around a list menu in three steps that feed each other. The form taking an icon
 * and a label makes the button and hands it to the form taking a trigger, which sets that trigger
 * on the popover from menu_popup.
 */
#include "menu_popover.hpp"

#include <utility>

namespace editor::controller {

gui_kit::Popover menu_popup(const gui::ElementId& id, MenuItems items) {
    // The popover and its menu content get the same id, which ties the menu to the popover it has
    // to close.
    gui_kit::Popover popover{id};
    // The menu draws its own surface.
    popover.appearance(false).content(ui::components::more_menu::menu_content(id, std::move(items)));
    return popover;
}

gui::AnyElement menu_popover(const std::string& id, std::string icon, std::string label, MenuItems items) {
    ui::components::button::Button trigger(id + "-button", std::move(label));
    trigger.icon(std::move(icon));
    return menu_popover(id, std::move(trigger), std::move(items));
}

gui::AnyElement menu_popover(const std::string& id, ui::components::button::Button trigger, MenuItems items) {
    gui_kit::Popover popover = menu_popup(gui::ElementId(id), std::move(items));
    popover.trigger(
        ui::components::menu::trigger_builder(ui::components::menu::Trigger(gui::AnyElement(std::move(trigger)))));
    return gui::AnyElement(std::move(popover));
}

}  // namespace editor::controller
