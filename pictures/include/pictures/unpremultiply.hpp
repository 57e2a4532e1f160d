#pragma once
// Turning premultiplied RGBA samples back into straight colour, in place.

#include <cstdint>
#include <span>

namespace pictures {

// Pixels with alpha 1 to 254: each colour becomes min(255, (c × 255 + ⌊a / 2⌋) / a).
void unpremultiply_rgba8(std::span<std::uint8_t> rgba);

// Pixels with α = A / 65535 strictly inside 0..1: each colour becomes
// c / 65535 / α × 65535 + 0.5 in single precision, clamped to 0..65535 and truncated.
void unpremultiply_rgba16(std::span<std::uint16_t> rgba);

}  // namespace pictures
