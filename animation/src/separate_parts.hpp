#pragma once
// The rule for the parts of a separate value, shared by building and re-checking values.

#include <cstddef>

#include "animation/animated.hpp"
#include "animation/value_kinds.hpp"

namespace animation {

// `count` is how many parts the kind splits into, 0 when it never does. Then each part
// in order: never separate again, a constant one finite and in range, a track as it is.
Problem check_separate_parts(const Parts& parts, std::size_t count);

}  // namespace animation
