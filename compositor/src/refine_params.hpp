#pragma once
// The window sizes of the choker, median and denoise, shared by the CPU kernels and the
// GPU passes so that both take the same number of taps.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "units.hpp"

namespace compositor {

// The choker's pass radius in whole pixels, at most 64.
inline std::uint64_t choke_radius(float amount, double scale) {
    constexpr double kMostChoke = 64;
    return to_count(std::round(std::min(std::fabs(static_cast<double>(amount)) * scale, kMostChoke)));
}

// The median's window radius: 2 from two pixels on, else 1 (NaN too).
inline std::int64_t median_radius(float radius, double scale) {
    const double p = std::round(static_cast<double>(radius) * scale);
    return !(p >= 2) ? 1 : 2;
}

// How far apart in luma two pixels may be and still be averaged by denoise, for an amount
// above 0.
inline float denoise_reach(float amount) { return std::fmin(amount, 1.0f) * 0.15f + 0.01f; }

}  // namespace compositor
