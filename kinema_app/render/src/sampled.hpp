#pragma once
// Sampling of animated fields with the evaluation's number rules: a value that is not
// finite is replaced by the field's default before any clamp, and clamps raise to the
// lower bound first.

#include <cmath>

#include "animation/animated_ops.hpp"
#include "model/animated_types.hpp"

namespace render {

inline double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// max with `lo`, then min with `hi`.
inline double clamp_to(double v, double lo, double hi) {
    const double raised = v > lo ? v : lo;
    return raised < hi ? raised : hi;
}

// A colour channel as drawn: NaN and infinities as 0, clamped to 0..1.
inline float channel(double v) { return static_cast<float>(clamp_to(finite_or(v, 0), 0, 1)); }

inline double sample(const model::AnimNumber& value, double t) { return animation::animated_value_at(value, t); }

inline double sample_or(const model::AnimNumber& value, double t, double fallback) {
    return finite_or(sample(value, t), fallback);
}

inline double sample_clamped(const model::AnimNumber& value, double t, double fallback, double lo, double hi) {
    return clamp_to(sample_or(value, t, fallback), lo, hi);
}

inline model::Vec2 sample(const model::AnimVec2& value, double t) { return animation::animated_value_at(value, t); }

inline double sample_radians(const model::AnimAngle& value, double t) {
    return animation::animated_value_at(value, t).degrees * (M_PI / 180);
}

inline model::Color sample(const model::AnimColor& value, double t) { return animation::animated_value_at(value, t); }

}  // namespace render
