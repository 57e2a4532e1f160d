#pragma once
// The "more" popover of a row that hides what does not fit: the list menu of the hidden
// entries, each closing the popover before it does its own work.

#include <functional>
#include <vector>

#include "gui/element/div.hpp"
#include "gui/element/element_id.hpp"
#include "ui/components/menu.hpp"

namespace ui::components::more_menu {

// The content builder of the popover `popover_id`, which lies under the current id path.
std::function<gui::AnyElement(gui::Window&, gui::App&)> menu_content(std::vector<menu::MenuItem> entries,
                                                                     gui::ElementId popover_id);

}  // namespace ui::components::more_menu
