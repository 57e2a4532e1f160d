#pragma once
// The sRGB transfer curve on one straight colour channel, in single precision.

#include <cmath>

namespace color_core {

// Encoded 0..1 to linear light.
inline float srgb_decode(float x) { return x <= 0.04045f ? x / 12.92f : std::pow((x + 0.055f) / 1.055f, 2.4f); }

// Linear light to encoded.
inline float srgb_encode(float x) { return x > 0.0031308f ? 1.055f * std::pow(x, 0.41666666f) - 0.055f : 12.92f * x; }

}  // namespace color_core
