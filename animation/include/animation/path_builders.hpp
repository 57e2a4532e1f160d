#pragma once
// Closed paths dragged out on the canvas, and vertex lists turned into curve paths.

#include <span>

#include "animation/values.hpp"
#include "platform/geometry/path.hpp"

namespace animation {

// The corners (x, y), (x + w, y), (x + w, y + h), (x, y + h) with straight sides.
Path rect_path(double x, double y, double w, double h);

// The ellipse inside that rectangle, four vertices from the top clockwise (y down).
Path ellipse_path(double x, double y, double w, double h);
// The same ellipse given by its centre and radii.
Path ellipse_path_around(double cx, double cy, double rx, double ry);

// Moves to the first vertex, then a cubic between two vertices when either tangent that
// meets there is not zero (NaN counts as not zero), a line otherwise; a closed list
// returns to the first vertex and closes. No vertices give the empty path.
platform::geometry::Path path_from_vertices(std::span<const Vertex> vertices, bool closed);

}  // namespace animation
