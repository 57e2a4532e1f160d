#pragma once
// The window sizes of the choker, median and denoise and the numbers of the outline and
// bevel, shared by the CPU kernels and the GPU passes so that both compute alike.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "compositor/ops/refine.hpp"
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

// The outline's blur and the ramp of its edge over the blurred alpha, with the ink's
// channels finite; none where the outline draws nothing.
struct OutlineInk {
    float sigma, ramp;
    Rgba ink;
};

inline std::optional<OutlineInk> outline_ink(const ops::Outline& op, double scale) {
    const double w = static_cast<double>(op.width) * scale;
    if (!(w >= 0.2499999925494194) || !(op.color.a > 0)) return std::nullopt;
    const float sigma = std::fmax(static_cast<float>(w) * 0.5f, 0.3f);
    return OutlineInk{sigma, std::fmin(0.054f / sigma, 0.0456f), finite_colour(op.color)};
}

// The bevel's blur, the direction of its light and the strength of the shading; none where
// the bevel draws nothing.
struct BevelLight {
    float sigma, lx, ly, strength;
};

inline std::optional<BevelLight> bevel_light(const ops::Bevel& op, double scale) {
    if (!(op.intensity > 0) || !(op.thickness > 0)) return std::nullopt;
    const float theta = op.angle * kDegrees;
    const float sigma = std::fmax(px_length(op.thickness, scale) * 0.5f, 0.3f);
    return BevelLight{sigma, std::sin(theta), -std::cos(theta), std::fmin(1.0f, op.intensity) * sigma * 2.5f};
}

}  // namespace compositor
