#pragma once
// Colours as three bytes (red, green, blue) and their conversion to and from hue,
// saturation and brightness (the hue-saturation-value model, all 0 to 1) and hex text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gui/color.hpp"

namespace ui::color {

using Rgb8 = gui::Rgb8;

struct Hsv {
    float hue = 0;  // turns: 0 red, 1/3 green, 2/3 blue
    float saturation = 0;
    float brightness = 0;
};

// Any hue wraps around the circle; each channel is rounded (halves away from zero) and
// clamped; NaN gives 0.
Rgb8 hsv_to_rgb8(float hue, float saturation, float brightness);
// A grey has hue 0 and saturation 0.
Hsv rgb8_to_hsv(Rgb8 c);

// Six upper-case digits, red first ("1E90FF").
std::string hex_digits(Rgb8 c);
// Typed hex: white space trimmed at both ends, leading "#"s dropped, then three or six hex
// digits of either case ("f0a" is "ff00aa"); none for anything else.
std::optional<Rgb8> parse_hex_text(std::string_view text);

// `v` clamped to 0..1; NaN gives 0.
inline float clamp_unit(float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; }

// The colour, opaque, for painting.
gui::Hsla to_hsla(Rgb8 c);

}  // namespace ui::color
