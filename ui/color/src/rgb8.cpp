/*
 * Converts 8-bit colours to and from HSV, whose parts run from 0 to 1, and to and from hex text.
 * Out-of-range floats are wrapped or clamped rather than refused, while bad hex text gives
 * nullopt.
 */
#include "ui/color/rgb8.hpp"

#include <algorithm>
#include <cmath>

#include "platform/hex.hpp"
#include "platform/white_space.hpp"

namespace ui::color {
namespace {

std::uint8_t to_byte(float unit) {
    // Rounds to nearest, so 0.5 gives 127.5 and then 128.
    const float v = std::round(unit * 255.0f);
    if (!(v > 0)) return 0;  // also NaN
    return v >= 255 ? std::uint8_t{255} : static_cast<std::uint8_t>(v);
}

}  // namespace

Rgb8 hsv_to_rgb8(float hue, float saturation, float brightness) {
    // Whole turns drop out: hue 1 becomes 0, red again, and -0.25 becomes 0.75.
    float fraction = hue - std::trunc(hue);
    if (fraction < 0) fraction += 1;
    const float h6 = fraction * 6;
    const float c = saturation * brightness;
    const float x = c * (1 - std::fabs(h6 - 2 * std::trunc(h6 / 2) - 1));
    const float m = brightness - c;
    // A tiny negative hue can round up to a fraction of exactly 1, so h6 may be 6; that falls to
    // the default case with x = 0, which is red.
    const int sector = h6 >= 0 ? static_cast<int>(std::min(h6, 6.0f)) : 0;  // NaN: 0
    float r = 0, g = 0, b = 0;
    switch (sector) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {to_byte(r + m), to_byte(g + m), to_byte(b + m)};
}

Hsv rgb8_to_hsv(Rgb8 c) {
    const float r = static_cast<float>(c.r) / 255, g = static_cast<float>(c.g) / 255, b = static_cast<float>(c.b) / 255;
    const float max = std::max({r, g, b});
    const float d = max - std::min({r, g, b});
    Hsv out;
    // A grey has no hue to compute, and dividing by d would be a division by zero, so the default
    // hue stays.
    if (d != 0) {
        if (max == r) {
            float h = std::fmod((g - b) / d, 6.0f);
            // fmod keeps the sign: (255, 0, 128) gives about -0.5, moved up to 5.5, so the hue is
            // about 0.92.
            if (h < 0) h += 6;
            out.hue = h / 6;
        } else if (max == g) {
            out.hue = ((b - r) / d + 2) / 6;
        } else {
            out.hue = ((r - g) / d + 4) / 6;
        }
    }
    out.saturation = max != 0 ? d / max : 0;
    out.brightness = max;
    return out;
}

std::string hex_digits(Rgb8 c) {
    static constexpr char kUpper[] = "0123456789ABCDEF";
    std::string out;
    for (const std::uint8_t byte : {c.r, c.g, c.b}) {
        out += kUpper[byte >> 4];
        out += kUpper[byte & 15];
    }
    return out;
}

std::optional<Rgb8> parse_hex_text(std::string_view text) {
    text = platform::trim_white_space(text);
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    std::string digits;
    if (text.size() == 3) {
        // Doubles each digit, so "abc" reads as "aabbcc": 170, 187, 204.
        for (const char ch : text) digits.append(2, ch);
    } else if (text.size() == 6) {
        digits = text;
    } else {
        return std::nullopt;
    }
    std::uint8_t bytes[3] = {};
    if (!platform::read_hex(digits, bytes)) return std::nullopt;
    return Rgb8{bytes[0], bytes[1], bytes[2]};
}

gui::Hsla to_hsla(Rgb8 c) {
    return gui::rgb(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
}

}  // namespace ui::color
