#pragma once
// Elliptical arcs as cubic curves.

#include <vector>

#include "platform/geometry/segment.hpp"

namespace platform::geometry {

// The handle length, as a fraction of the radius, of a quarter circle drawn as one cubic.
inline constexpr double kQuarterArcHandle = 0.5522847498307935;

// The cubic pieces of the arc of the axis-aligned ellipse around `center` with the radii
// `radii` (x and y), from the angle `start` through `sweep` (radians; the point at angle
// a is center + (rx·cos a, ry·sin a)), each within `tolerance` of the ellipse and none
// longer than a quarter turn. The first piece starts at the start angle's point and the
// last ends at the end angle's point. A sweep of 0 or an angle that is not finite gives
// no pieces.
std::vector<Segment> arc_cubics(Point center, Point radii, double start, double sweep, double tolerance);

}  // namespace platform::geometry
