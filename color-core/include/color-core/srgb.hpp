#pragma once
// The sRGB transfer curve on one straight colour channel, in single precision.

#include <cmath>

namespace color_core {

// The curve's constants: encoded values up to kSrgbDecodeKnee (linear up to kSrgbEncodeKnee)
// lie on the straight piece of slope kSrgbSlope; above, the power piece.
inline constexpr float kSrgbDecodeKnee = 0.04045f;
inline constexpr float kSrgbEncodeKnee = 0.0031308f;
inline constexpr float kSrgbSlope = 12.92f;
inline constexpr float kSrgbOffset = 0.055f;
inline constexpr float kSrgbScale = 1.055f;
inline constexpr float kSrgbGamma = 2.4f;
inline constexpr float kSrgbInverseGamma = 0.41666666f;

// Encoded 0..1 to linear light.
inline float srgb_decode(float x) {
    return x <= kSrgbDecodeKnee ? x / kSrgbSlope : std::pow((x + kSrgbOffset) / kSrgbScale, kSrgbGamma);
}

// Linear light to encoded.
inline float srgb_encode(float x) {
    return x > kSrgbEncodeKnee ? kSrgbScale * std::pow(x, kSrgbInverseGamma) - kSrgbOffset : kSrgbSlope * x;
}

}  // namespace color_core
