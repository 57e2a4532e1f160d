#pragma once
// The two pieces every page of the Settings window is built from: a row (its title, with the
// description under it when it has one, on the left and its control on the right) and a
// bordered group of rows with a divider between each and the next.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace shell::settings {

gui::AnyElement settings_row(gui::App& app, std::string title, std::optional<std::string> description,
                             gui::AnyElement control);

// A paragraph of smaller text in the descriptions' colour, padded like a row.
gui::AnyElement settings_note(gui::App& app, std::string text);

// The rows stacked in one rounded, bordered box. The group's id is "settings-group" with
// `key`, which must differ between the groups of a page.
gui::AnyElement settings_group(gui::App& app, std::string_view key, std::vector<gui::AnyElement> rows);

}  // namespace shell::settings
