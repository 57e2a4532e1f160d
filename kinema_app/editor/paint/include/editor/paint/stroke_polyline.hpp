#pragma once
// Lines through points on the scene.

#include <span>

#include "gui/color.hpp"
#include "gui/geometry.hpp"
#include "gui/window/window.hpp"
#include "platform/geometry/point.hpp"

namespace editor::paint {

// Strokes the line through `points` (closed back to the first when `closed`), each placed
// at `origin` plus the point, `width` pixels wide; the colour's alpha follows the window's
// opacity. Nothing without points or with points that are not finite.
void stroke_polyline(gui::Window& window, std::span<const platform::geometry::Point> points, bool closed,
                     gui::Hsla color, gui::Point origin, float width);

}  // namespace editor::paint
