#pragma once
// Values of the frame description as the graph holds them.

#include <algorithm>
#include <cmath>

#include "animation/values.hpp"
#include "color-core/srgb.hpp"
#include "compositor/op_values.hpp"

namespace compositor::graph {

// v clamped to lo..hi; a value that is not finite gives 0.
inline double clamp_finite(double v, double lo, double hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0; }

inline float clamp_finite_f(double v, double lo, double hi) { return static_cast<float>(clamp_finite(v, lo, hi)); }

// A document colour (sRGB, straight) as linear premultiplied RGBA.
inline Rgba linear_premultiplied(const animation::Color& c) {
    const float a = clamp_finite_f(c.a, 0, 1);
    const auto linear = [&](double v) { return color_core::srgb_decode(clamp_finite_f(v, 0, 1)) * a; };
    return {linear(c.r), linear(c.g), linear(c.b), a};
}

}  // namespace compositor::graph
