/*
 * Reads six or eight hex digits, after an optional '#', into channels from 0 to 1; other lengths
 * or characters give no colour.
 */
#include "animation/hex_color.hpp"

#include "platform/hex.hpp"

namespace animation {

using platform::hex_digit;

std::optional<Color> parse_hex_color(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Six digits leave the fourth channel at 1. The pair "80" gives 128 / 255, about 0.502.
    double channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const int high = hex_digit(text[2 * i]), low = hex_digit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = (high * 16 + low) / 255.0;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace animation
