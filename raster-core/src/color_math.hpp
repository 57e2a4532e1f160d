#pragma once
// Colour arithmetic shared by the blend formulas and the adjustments, in single
// precision on straight colour.

#include <algorithm>
#include <array>
#include <cmath>

#include "color-core/srgb.hpp"
#include "platform/clamp.hpp"

namespace raster_core {

using Rgb = std::array<float, 3>;

using platform::clamp01;

inline float lum(const float* c) { return 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2]; }
inline float lum(const Rgb& c) { return lum(c.data()); }

// Shifts c to luminance l, then pulls it into 0..1 around its luminance; not clamped
// further.
inline Rgb set_lum(const Rgb& c, float l) {
    const float d = l - lum(c);
    Rgb out{c[0] + d, c[1] + d, c[2] + d};
    const float ll = lum(out);
    const float lo = std::min({out[0], out[1], out[2]});
    const float hi = std::max({out[0], out[1], out[2]});
    if (lo < 0 && ll - lo > 1e-9f) {
        for (float& v : out) v = ll + (v - ll) * ll / (ll - lo);
    }
    if (hi > 1 && hi - ll > 1e-9f) {
        for (float& v : out) v = ll + (v - ll) * (1 - ll) / (hi - ll);
    }
    return out;
}

// x modulo m into [0, m).
inline float wrap(float x, float m) {
    const float r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

// Hue in degrees of a colour whose spread mx − mn is d > 0.
inline float hue_of(const Rgb& c, float mx, float d) {
    if (mx == c[0]) return 60.0f * wrap((c[1] - c[2]) / d, 6.0f);
    if (mx == c[1]) return 60.0f * ((c[2] - c[0]) / d + 2.0f);
    return 60.0f * ((c[0] - c[1]) / d + 4.0f);
}

struct HueSat {
    float hue = 0, saturation = 0;
};

inline HueSat hsv_hue_sat(const Rgb& c) {
    const float mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
    const float d = mx - mn;
    if (d <= 1e-6f) return {};
    return {hue_of(c, mx, d), d / std::max(mx, 1e-6f)};
}

struct Hsl {
    float h = 0, s = 0, l = 0;
};

inline Hsl rgb_to_hsl(const Rgb& c) {
    const float mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
    const float d = mx - mn;
    const float l = (mx + mn) / 2;
    if (d < 1e-7f) return {0, 0, l};
    return {hue_of(c, mx, d), d / (l > 0.5f ? 2 - mx - mn : mx + mn), l};
}

inline Rgb hsl_to_rgb(float hue, float s, float l) {
    const float h = wrap(hue, 360.0f) / 360.0f;
    s = clamp01(s);
    l = clamp01(l);
    if (s <= 0) return {l, l, l};
    const float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float p = 2 * l - q;
    const auto channel = [&](float t) {
        t = t - std::floor(t);
        if (t < 1.0f / 6) return p + (q - p) * 6 * t;
        if (t < 0.5f) return q;
        if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
        return p;
    };
    return {channel(h + 1.0f / 3), channel(h), channel(h - 1.0f / 3)};
}

}  // namespace raster_core
