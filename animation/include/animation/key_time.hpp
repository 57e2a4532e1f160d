#pragma once
// When a key stands at a time: its stored time differs from it by less than 1e-6 s.

#include <cmath>

namespace animation {

inline constexpr double kKeyTimeTolerance = 1e-6;

// Strictly closer than the tolerance; a NaN on either side never is.
inline bool near_time(double a, double b) { return std::fabs(a - b) < kKeyTimeTolerance; }

}  // namespace animation
