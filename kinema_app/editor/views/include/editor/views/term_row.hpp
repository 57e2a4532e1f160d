#pragma once
// A labelled inspector row whose label explains itself with the name other programs give it.

#include <string>

#include "gui/element/div.hpp"
#include "gui/element/element.hpp"
#include "ui/palette.hpp"

namespace editor::views {

// The label, with the id "rel-" + `title`, then `control` taking the remaining width.
gui::Div render_term_row(const ui::Palette& palette, const std::string& title, std::string description,
                         std::string other_name, gui::AnyElement control);

}  // namespace editor::views
