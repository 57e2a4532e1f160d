#pragma once
// Conversions shared by the kernels: counts that saturate, rounding, clamps that send NaN
// to the lower end, and layer units to picture pixels.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/ops/fields.hpp"
#include "platform/clamp.hpp"
#include "platform/saturate.hpp"

namespace compositor {

// NaN and negative values give 0, values beyond the range its largest count.
inline std::uint64_t to_count(double v) {
    if (!(v > 0)) return 0;
    if (v >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(v);
}

inline std::uint64_t add_counts(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

// NaN gives 0.
inline std::int32_t to_i32(double v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(platform::saturate_i64(v), INT32_MIN, INT32_MAX));
}

inline std::uint32_t to_u32(double v) { return platform::saturate_u32(v); }

// Whether every value is finite; a kernel with a NaN or infinite parameter has nothing to do.
inline bool all_finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

inline bool all_finite(const Rgba& c) { return all_finite({c.r, c.g, c.b, c.a}); }

// v raised to lo, then lowered to hi; NaN gives lo.
inline float clampf(float v, float lo, float hi) {
    const float raised = v > lo ? v : lo;
    return raised < hi ? raised : hi;
}
using platform::clamp01;

// v clamped as above to an operation field's range (ops::kRangeOf).
inline float clampf(float v, ops::Range r) { return clampf(v, static_cast<float>(r.lo), static_cast<float>(r.hi)); }

// Colour is held within a half float's largest value either side of 0.
inline constexpr float kBrightest = 65504;

// The colour with NaN channels at 0 and the others within kBrightest of 0.
inline float finite_channel(float v) { return std::isnan(v) ? 0.0f : clampf(v, -kBrightest, kBrightest); }

inline Rgb finite_colour(const Rgb& c) { return {finite_channel(c.r), finite_channel(c.g), finite_channel(c.b)}; }

inline Rgba finite_colour(const Rgba& c) {
    return {finite_channel(c.r), finite_channel(c.g), finite_channel(c.b), finite_channel(c.a)};
}

inline constexpr float kDegrees = 0.017453292f;

// A length in layer units as pixels.
inline float px_length(float length, double scale) { return static_cast<float>(static_cast<double>(length) * scale); }

// A layer point in the picture's pixels.
inline Point px_point(Point p, const EffectContext& context) {
    return {static_cast<float>((static_cast<double>(p.x) - context.origin.x) * context.scale),
            static_cast<float>((static_cast<double>(p.y) - context.origin.y) * context.scale)};
}

// Three standard deviations of a Gaussian, in pixels.
inline std::uint64_t gaussian_margin(float radius, double scale) {
    return to_count(std::ceil(3.0f * px_length(radius, scale)));
}

// The layer point (0, 0) in the picture.
inline Point px_layer_origin(const EffectContext& context) { return px_point({0, 0}, context); }

struct PixelBox {
    float x = 0, y = 0, width = 0, height = 0;
};

// The layer's content in the picture's pixels; the whole picture when the context has no
// content (adjustment layers).
inline PixelBox layer_box(const EffectContext& context, std::size_t width, std::size_t height) {
    const LayerRect& b = context.bounds;
    if (!(b.width > 0 && b.height > 0)) return {0, 0, static_cast<float>(width), static_cast<float>(height)};
    return {static_cast<float>((b.x - context.origin.x) * context.scale),
            static_cast<float>((b.y - context.origin.y) * context.scale), static_cast<float>(b.width * context.scale),
            static_cast<float>(b.height * context.scale)};
}

}  // namespace compositor
