#pragma once
// The popovers that open a list menu, and the menus they show: built anew each time the
// popover opens, every item closing the popover before it does its work.

#include <string>

#include "gui-kit/popover.hpp"
#include "gui/element/element_id.hpp"
#include "gui/element/view.hpp"
#include "ui/components/button.hpp"
#include "ui/components/more_menu.hpp"

namespace editor::controller {

using ui::components::more_menu::MenuContent;
using MenuItems = ui::components::more_menu::MenuEntries;

// The popover `id` showing the menu of `items`; its content closes that same popover. The
// caller gives it its trigger.
gui_kit::Popover menu_popup(const gui::ElementId& id, MenuItems items);

// The popover `id` with the menu of `items`, opened by the button "{id}-button" showing
// `icon` before `label`.
gui::AnyElement menu_popover(const std::string& id, std::string icon, std::string label, MenuItems items);
// The same opened by `trigger`, which the caller names "{id}-button".
gui::AnyElement menu_popover(const std::string& id, ui::components::button::Button trigger, MenuItems items);

}  // namespace editor::controller
