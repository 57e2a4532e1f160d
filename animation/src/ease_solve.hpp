#pragma once
// Solving the speed-and-influence ease of one segment for its progress.

#include "animation/resolved.hpp"

namespace animation {

// The progress at u seconds into the segment (0 <= u <= dt, dt > 0); not clamped.
double ease_progress(const EaseCurve& c, double u);

}  // namespace animation
