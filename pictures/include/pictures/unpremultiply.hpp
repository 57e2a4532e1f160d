#pragma once
// Turning premultiplied samples back into straight colour, in place. Each pixel holds
// `channels` samples, alpha last (4 for RGBA, 2 for grey with alpha).

#include <cstddef>
#include <cstdint>
#include <span>

namespace pictures {

// Pixels with alpha 1 to 254: each colour becomes min(255, (c × 255 + ⌊a / 2⌋) / a).
void unpremultiply_u8(std::span<std::uint8_t> samples, std::size_t channels);

// Pixels with α = A / 65535 strictly inside 0..1: each colour becomes
// c / 65535 / α × 65535 + 0.5 in single precision, clamped to 0..65535 and truncated.
void unpremultiply_u16(std::span<std::uint16_t> samples, std::size_t channels);

// Pixels whose alpha is above 0 and not 1: each colour is divided by alpha.
void unpremultiply_f32(std::span<float> samples, std::size_t channels);

}  // namespace pictures
