#pragma once
// One entry of the keyframe legend: the marker of an interpolation kind and its name.

#include <string>

#include "animation/key.hpp"
#include "gui/element/element.hpp"
#include "ui/palette.hpp"

namespace editor::views {

gui::AnyElement key_legend_entry(const ui::Palette& palette, animation::Interp kind, std::string label);

}  // namespace editor::views
