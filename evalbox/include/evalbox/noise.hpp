#pragma once
// The deterministic numbers of expressions: wiggle noise and random draws.

#include <cstdint>

namespace evalbox {

// Gradient noise summed over `octaves` (weight falloff^o, frequency doubled and key
// plus 1013 per octave), scaled by `amount` over the total weight.
double wiggle_offset(std::uint32_t key, double frequency, double amount, std::uint32_t octaves, double falloff,
                     double time);

// A number in [0, 1) from a seed, a time (rounded to milliseconds) and a call count;
// inputs that are not finite count as 0.
double random_draw(double seed, double time, double calls);

}  // namespace evalbox
