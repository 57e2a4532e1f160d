#pragma once
// The small filled shape that stands for a keyframe: a diamond for a linear key, a round
// twelve-sided shape for a bezier key and a square for a hold key.

#include <cstdint>
#include <vector>

#include "gui/color.hpp"
#include "gui/element/element.hpp"
#include "gui/geometry.hpp"

namespace editor::views {

// The outline of a key of interpolation `kind` (0 linear, 1 bezier, any other hold) around
// (cx, cy); `r` is half the diamond's width.
std::vector<gui::Point> key_marker_points(std::uint8_t kind, float cx, float cy, float r);

// A 12 x 12 px element filled with the outline of `kind` of radius 5, centred in it.
gui::AnyElement key_marker(std::uint8_t kind, gui::Hsla color);

}  // namespace editor::views
