#pragma once
// The colour a dip-to-colour transition passes through, the same for both walks.

#include <algorithm>
#include <cmath>

#include "color-core/srgb.hpp"
#include "compositor/transitions.hpp"
#include "model/scene/source.hpp"
#include "units.hpp"

namespace compositor {

// A component clamped to 0..1 (not finite: 0) and decoded: the formula in f32, its
// threshold compared in f64.
inline float dip_linear(double c) {
    c = std::isfinite(c) ? std::clamp(c, 0.0, 1.0) : 0.0;
    const float v = static_cast<float>(c);
    return c <= 0.04045 ? v / color_core::kSrgbSlope
                        : std::pow((v + color_core::kSrgbOffset) / color_core::kSrgbScale, color_core::kSrgbGamma);
}

// The dip colour, opaque: each decoded component scaled by alpha / max(alpha, 1e-6).
inline Sample4 dip_colour(const model::scene::Transition::DipToColor& dip) {
    const float alpha = clamp01(static_cast<float>(dip.color.a));
    const float m = std::fmax(alpha, 1e-6f);
    return {alpha * dip_linear(dip.color.r) / m, alpha * dip_linear(dip.color.g) / m,
            alpha * dip_linear(dip.color.b) / m, 1.0f};
}

}  // namespace compositor
