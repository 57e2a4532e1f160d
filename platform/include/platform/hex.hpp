#pragma once
// Hexadecimal digits: reading them, and writing bytes as lower-case hex text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The digits of lower-case hexadecimal, by value.
inline constexpr char kLowerHexDigits[] = "0123456789abcdef";

// The value of a hexadecimal digit of either case, or -1.
constexpr int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of a lower-case hexadecimal digit, or -1 (upper case too).
constexpr int lower_hex_digit(char c) { return c >= 'A' && c <= 'F' ? -1 : hex_digit(c); }

// Reads exactly 2 × out.size() digits, each valued by `digit`, into `out`, high half first;
// false for any other text, `out` then holding what was read so far.
inline bool read_hex(std::string_view text, std::span<std::uint8_t> out, int (*digit)(char) = hex_digit) {
    if (text.size() != 2 * out.size()) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = digit(text[2 * i]), low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

// Two lower-case digits per byte, high half first.
inline void append_hex(std::string& out, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes) {
        out += kLowerHexDigits[b >> 4];
        out += kLowerHexDigits[b & 15];
    }
}

inline std::string to_hex(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(2 * bytes.size());
    append_hex(out, bytes);
    return out;
}

}  // namespace platform
