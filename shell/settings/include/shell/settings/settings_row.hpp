#pragma once
// One row of a Settings page: its title, with the description under it when it has one, on
// the left, and its control on the right.

#include <optional>
#include <string>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace shell::settings {

gui::AnyElement settings_row(gui::App& app, std::string title, std::optional<std::string> description,
                             gui::AnyElement control);

}  // namespace shell::settings
