#pragma once
// Closed paths dragged out on the canvas.

#include "animation/values.hpp"

namespace animation {

// The corners (x, y), (x + w, y), (x + w, y + h), (x, y + h) with straight sides.
Path rect_path(double x, double y, double w, double h);

// The ellipse inside that rectangle, four vertices from the top clockwise (y down).
Path ellipse_path(double x, double y, double w, double h);

}  // namespace animation
