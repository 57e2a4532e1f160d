#pragma once
// The list menu of a popover: the raised panel with the menu of its entries, each closing
// the popover before it does its own work. The "more" popover of a row that hides what does
// not fit shows its hidden entries this way.

#include <functional>
#include <vector>

#include "gui/element/div.hpp"
#include "gui/element/element_id.hpp"
#include "ui/components/menu.hpp"

namespace ui::components::more_menu {

using MenuContent = std::function<gui::AnyElement(gui::Window&, gui::App&)>;
using MenuEntries = std::function<std::vector<menu::MenuItem>()>;

// The content builder of the popover `popover_id`, which lies under the current id path,
// asking `entries` for the menu each time the popover opens.
MenuContent menu_content(gui::ElementId popover_id, MenuEntries entries);

// The same for entries fixed from here on.
MenuContent menu_content(gui::ElementId popover_id, std::vector<menu::MenuItem> entries);

}  // namespace ui::components::more_menu
