#pragma once
// Curves replaced by lines.

#include <vector>

#include "platform/geometry/segment.hpp"

namespace platform::geometry {

// Appends the points that replace `segment` by lines within `tolerance` of it: the points
// at equal parameter steps after the start, the end point last. The step count grows
// with the square root of the curve's second differences over the tolerance.
void flatten_segment(const Segment& segment, double tolerance, std::vector<Point>& out);

// The path with every quadratic and cubic replaced by lines within `tolerance`; moves and
// closes stay as they are.
Path flatten(const Path& path, double tolerance);

}  // namespace platform::geometry
