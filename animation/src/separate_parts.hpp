#pragma once
// What the parts of a separate value share: the rule that building and re-checking values
// apply, and their rate of change.

#include <cstddef>
#include <vector>

#include "animation/animated.hpp"
#include "animation/value_kinds.hpp"

namespace animation {

// `count` is how many parts the kind splits into, 0 when it never does. Then each part
// in order: never separate again, a constant one finite and in range, a track as it is.
Problem check_separate_parts(const Parts& parts, std::size_t count);

// The rate of change of each part at t, one number per part.
std::vector<double> separate_velocity(const Parts& parts, double t);

}  // namespace animation
