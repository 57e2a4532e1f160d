#pragma once
// Big-endian file samples.

#include <bit>
#include <cstdint>

namespace pictures::psd {

inline float load_be_f32(const std::uint8_t* p) {
    return std::bit_cast<float>(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
                                p[3]);
}

// Infinities and NaNs (every exponent bit set) become 0.
inline float finite_or_zero(float v) {
    return (std::bit_cast<std::uint32_t>(v) & 0x7F800000u) == 0x7F800000u ? 0.0f : v;
}

}  // namespace pictures::psd
