#pragma once
// The colour steps the per-pixel kernels share, in single precision: sRGB encoding and
// decoding, Rec. 709 luminance, and the passage between premultiplied linear pixels and
// straight encoded colour.

#include <array>
#include <cmath>

#include "color-core/srgb.hpp"
#include "units.hpp"

namespace compositor {

using Colour3 = std::array<float, 3>;

using color_core::srgb_decode;
using color_core::srgb_encode;

inline float luma709(float r, float g, float b) { return (0.2126f * r + 0.7152f * g) + 0.0722f * b; }
inline float luma709(const Colour3& c) { return luma709(c[0], c[1], c[2]); }

// Straight colour clamped to 0..1 and encoded.
inline Colour3 straight(const float* pixel) {
    const float a = pixel[3];
    return {color_core::srgb_encode(clamp01(pixel[0] / a)), color_core::srgb_encode(clamp01(pixel[1] / a)),
            color_core::srgb_encode(clamp01(pixel[2] / a))};
}

// Back to a premultiplied pixel; alpha becomes min(a, 1).
inline void rejoin(const Colour3& c, float a, float* pixel) {
    const float na = std::fmin(a, 1.0f);
    for (int k = 0; k < 3; ++k) pixel[k] = color_core::srgb_decode(clamp01(c[k])) * na;
    pixel[3] = na;
}

// The open variant keeps colour above 1 and leaves alpha alone.
inline Colour3 straight_open(const float* pixel) {
    const float a = pixel[3];
    return {color_core::srgb_encode(std::fmax(pixel[0] / a, 0.0f)),
            color_core::srgb_encode(std::fmax(pixel[1] / a, 0.0f)),
            color_core::srgb_encode(std::fmax(pixel[2] / a, 0.0f))};
}

inline void rejoin_open(const Colour3& c, float* pixel) {
    const float a = pixel[3];
    for (int k = 0; k < 3; ++k) pixel[k] = color_core::srgb_decode(std::fmax(c[k], 0.0f)) * a;
}

}  // namespace compositor
