#pragma once
// The popovers that open a list menu from a labelled button, and the menus they show: built
// anew each time the popover opens, every item closing the popover before it does its work.

#include <functional>
#include <string>
#include <vector>

#include "gui/element/element_id.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "ui/components/menu.hpp"

namespace editor::controller {

using MenuContent = std::function<gui::AnyElement(gui::Window&, gui::App&)>;
using MenuItems = std::function<std::vector<ui::components::menu::MenuItem>()>;

// The content of the popover `popover_id` (under the current id path): the raised panel with
// the menu of `items`, made when it opens.
MenuContent popup_menu(gui::ElementId popover_id, MenuItems items);

// The popover `id` opened by the button "{id}-button" showing `icon` before `label`.
gui::AnyElement menu_popover(const std::string& id, std::string icon, std::string label, MenuContent content);

}  // namespace editor::controller
