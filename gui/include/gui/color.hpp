#pragma once
// Colours as hue, saturation, lightness and alpha (hue in turns, all 0 to 1), the form
// the editor's styles use, and as straight red, green, blue and alpha for painting.

#include <cstdint>
#include <optional>
#include <string_view>

namespace gui {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A colour as three bytes, as pickers and preferences keep it.
struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb8&) const = default;
};

struct Hsla {
    float h = 0, s = 0, l = 0, a = 0;

    Rgba to_rgba() const;
    static Hsla from_rgba(Rgba c);
    // The same colour with its alpha multiplied by `f`.
    Hsla opacity(float f) const { return {h, s, l, a * f}; }
    // This colour laid over `below` by source-over compositing.
    Hsla over(Hsla below) const;
    bool transparent() const { return a <= 0; }
    bool operator==(const Hsla&) const = default;
};

inline constexpr Hsla kTransparent{0, 0, 0, 0};

Hsla hsla(float h, float s, float l, float a);
// 0xRRGGBB, opaque.
Hsla rgb(std::uint32_t rgb);
// 0xRRGGBBAA.
Hsla rgba(std::uint32_t rgba);
// "#rrggbb" (opaque) or "#rrggbbaa", hex digits of either case; anything else (another
// length, a bad digit, no "#") gives none.
std::optional<Hsla> parse_hex_color(std::string_view text);
inline Hsla black() { return {0, 0, 0, 1}; }
inline Hsla white() { return {0, 0, 1, 1}; }

}  // namespace gui
