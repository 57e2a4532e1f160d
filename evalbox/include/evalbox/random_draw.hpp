#pragma once
// The deterministic random numbers of expressions.

#include <cstdint>

namespace evalbox {

// A number in [0, 1) from a seed, a time (rounded to milliseconds) and a call count;
// inputs that are not finite count as 0.
double random_draw(double seed, double time, double calls);

}  // namespace evalbox
