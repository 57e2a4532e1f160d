#pragma once
// The small filled shape that stands for a keyframe in the timeline header's legend.

#include "animation/key.hpp"
#include "gui/color.hpp"
#include "gui/element/element.hpp"

namespace editor::views {

// A 12 x 12 px element filled with the key outline of `kind` of radius 5, centred in it.
gui::AnyElement key_marker(animation::Interp kind, gui::Hsla color);

}  // namespace editor::views
