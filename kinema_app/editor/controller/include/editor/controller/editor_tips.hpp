#pragma once
// The tooltip builders of the editor window's elements, for `Div::tooltip`.

#include <functional>
#include <string>

#include "gui/element/view.hpp"
#include "gui/window/window.hpp"

namespace editor::controller {

using TipBuilder = std::function<gui::AnyView(gui::Window&, gui::App&)>;

// A panel row: its title, what it does and the name other programs give it.
TipBuilder row_tip(std::string title, std::string description, std::string other_name);
// An inspector's property label: its title and the name other programs give it.
TipBuilder property_label_tip(std::string title, std::string other_name);
// The viewer bar's render error: the heading in the current language over the error's text.
TipBuilder render_error_tip(std::string error);

}  // namespace editor::controller
