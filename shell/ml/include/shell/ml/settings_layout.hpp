#pragma once
// The two pieces every page of the settings window is built from: a row (title, optional
// description, control on the right) and a bordered group of rows with dividers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace shell::settings {

// Title with the description under it in smaller, muted text on the left; `control` on
// the right. The row's id is "settings-row" with `key` (a model's id on the models page),
// which must differ between the rows of a window so each keeps its own state.
gui::AnyElement settings_row(gui::App& app, std::string_view key, std::string title,
                             std::optional<std::string> description, gui::AnyElement control);

// The rows stacked in one rounded, bordered box, a divider ("settings-divider") between
// each row and the next. The group's id is "settings-group" with `key`.
gui::AnyElement settings_group(gui::App& app, std::string_view key, std::vector<gui::AnyElement> rows);

}  // namespace shell::settings
