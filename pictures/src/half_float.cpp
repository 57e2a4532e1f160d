#include "pictures/half_float.hpp"

#include <bit>

namespace pictures {

float half_to_float(Half h) {
    const std::uint32_t sign = std::uint32_t(h.bits & 0x8000u) << 16;
    const std::uint32_t exponent = (h.bits >> 10) & 0x1Fu;
    std::uint32_t mantissa = h.bits & 0x3FFu;
    if (exponent == 0x1F) {
        // Infinity, or a NaN made quiet with its payload moved to the top.
        const std::uint32_t quiet = mantissa != 0 ? 0x400000u : 0u;
        return std::bit_cast<float>(sign | 0x7F800000u | quiet | (mantissa << 13));
    }
    if (exponent != 0) return std::bit_cast<float>(sign | ((exponent + 112) << 23) | (mantissa << 13));
    if (mantissa == 0) return std::bit_cast<float>(sign);
    // Subnormal: shift the leading one up into the hidden bit.
    std::uint32_t e = 113;
    while ((mantissa & 0x400u) == 0) {
        mantissa <<= 1;
        --e;
    }
    return std::bit_cast<float>(sign | (e << 23) | ((mantissa & 0x3FFu) << 13));
}

Half float_to_half(float f) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    const auto sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000u);
    const std::uint32_t exponent = (bits >> 23) & 0xFFu;
    const std::uint32_t mantissa = bits & 0x7FFFFFu;
    if (exponent == 0xFF) {
        if (mantissa == 0) return {static_cast<std::uint16_t>(sign | 0x7C00u)};
        return {static_cast<std::uint16_t>(sign | 0x7E00u | (mantissa >> 13))};
    }
    const int e = static_cast<int>(exponent) - 127 + 15;
    if (e >= 31) return {static_cast<std::uint16_t>(sign | 0x7C00u)};
    // The value as a 24-bit significand that is shifted right by `shift` into half form.
    const std::uint32_t significand = mantissa | 0x800000u;
    const int shift = e >= 1 ? 13 : 14 - e;
    if (shift > 24) return {sign};
    std::uint32_t half = significand >> shift;
    const std::uint32_t rest = significand & ((1u << shift) - 1);
    const std::uint32_t halfway = 1u << (shift - 1);
    if (rest > halfway || (rest == halfway && (half & 1u) != 0)) ++half;
    // A normal value's exponent goes in above its 10 mantissa bits; a carry out of the
    // mantissa moves it up by one, which is the rounding to the next binade we want.
    if (e >= 1) half = (std::uint32_t(e) << 10) + (half - 0x400u);
    return {static_cast<std::uint16_t>(sign | half)};
}

}  // namespace pictures
