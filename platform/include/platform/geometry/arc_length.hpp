#pragma once
// Lengths along segments.

#include "platform/geometry/segment.hpp"

namespace platform::geometry {

// The length of the segment: exact for lines and quadratics, within `accuracy` for
// cubics.
double arc_length(const Segment& segment, double accuracy);

// The parameter t at which the length from the start reaches `length` (clamped to the
// segment's length), within `accuracy` of that length.
double inverse_arc_length(const Segment& segment, double length, double accuracy);

}  // namespace platform::geometry
