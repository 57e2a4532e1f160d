#pragma once
// The two pieces every page of the settings window is built from: a row (title, optional
// description, control on the right) and a bordered group of rows with dividers.

#include <optional>
#include <string>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace shell::settings {

// Title with the description under it in smaller, muted text on the left; `control` on
// the right. The row's id is "settings-row".
gui::AnyElement settings_row(gui::App& app, std::string title, std::optional<std::string> description,
                             gui::AnyElement control);

// The rows stacked in one rounded, bordered box, a divider ("settings-divider") between
// each row and the next.
gui::AnyElement settings_group(gui::App& app, std::vector<gui::AnyElement> rows);

}  // namespace shell::settings
