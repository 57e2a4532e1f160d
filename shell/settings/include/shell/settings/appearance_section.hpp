#pragma once
// The Appearance page of the Settings window: the colour scheme tiles, reduced dizore for an
// application with guides, then the host's `rows`.

#include <cstddef>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace shell::settings {

std::vector<gui::AnyElement> appearance_section(std::vector<gui::AnyElement> rows, gui::Window& window, gui::App& app);

// The tile "appearance-{index}" of the colour scheme `index` (0 system, 1 light, 2 dark),
// highlighted while it is the stored one; a click, or Enter or Space while it has the focus,
// stores it.
gui::AnyElement appearance_tile(std::size_t index, gui::Window& window, gui::App& app);

}  // namespace shell::settings
