#pragma once
// The five points of a tone curve, from five offsets of the identity line.

#include <array>
#include <utility>

namespace document {

// Point i lies at x = i / 4 and y = x + offset i, the offset clamped to -0.5 to 0.5 and y to
// 0 to 1; in order of x.
std::array<std::pair<double, double>, 5> tone_curve_points(const std::array<double, 5>& offsets);

}  // namespace document
