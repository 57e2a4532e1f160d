#pragma once
// The program's colours over the kit's themes: the brand colours and the fixed overrides of
// each mode, laid over the kit's default light and dark configurations at start.

#include <string>
#include <utility>
#include <vector>

#include "gui/app/app.hpp"

namespace ui {

// (kit theme key, "#rrggbb" or "#rrggbbaa") pairs, in the order they are laid.
using ColorPairs = std::vector<std::pair<std::string, std::string>>;

const ColorPairs& brand_colors(bool dark);
const ColorPairs& theme_overrides(bool dark);

// The overrides in order, then the brand pairs, then "caret" with the brand's
// "primary.background" when it has one.
ColorPairs merge_theme_colors(const ColorPairs& overrides, const ColorPairs& brand);

// Installs the kit's light and dark configurations with the merged colours of each mode.
void install_theme_colors(gui::App& app);

}  // namespace ui
