#pragma once
// Colours written as hexadecimal texts.

#include <optional>
#include <string_view>

#include "animation/values.hpp"

namespace animation {

// "RRGGBB" or "RRGGBBAA", optionally after one "#", digits in either case; each channel
// is its byte divided by 255 (alpha 1 without the last pair). Nothing for any other text.
std::optional<Color> parse_hex_color(std::string_view text);

}  // namespace animation
