#pragma once
// Lines through points on the scene, and the accent colour of selections and guides.

#include <span>

#include "gui-kit/theme.hpp"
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

// The colour of selected things and the viewer's guides in the theme's mode.
gui::Hsla selection_accent(gui_kit::ThemeMode mode);

}  // namespace editor::paint
