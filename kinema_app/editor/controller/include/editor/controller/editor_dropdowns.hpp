#pragma once
// The inspectors' dropdowns: a labelled button that opens a menu of the caller's options.

#include <functional>
#include <string>
#include <vector>

#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "ui/handler.hpp"

namespace editor::controller {

// One choice of a dropdown: its label and what choosing it does.
struct DropdownOption {
    std::string label;
    ui::Handler action;
};

// The popover `id` opened by the button "{id}-button" (a chevron, then `label`) with the menu
// of `options`, in their order; the options are fixed from here on.
gui::AnyElement icon_button(const std::string& id, std::string label, std::vector<DropdownOption> options);

// As above, with options that `make` gives each time the menu opens: for long menus.
gui::AnyElement icon_button_made_on_open(const std::string& id, std::string label,
                                         std::function<std::vector<DropdownOption>()> make);

}  // namespace editor::controller
