/*
 * Converts colours between HSL and RGB, reads hex notation and lays one colour over another. HSL
 * is the form handed around, with hue counted in turns from 0 to 1; hex values and blends are
 * computed in RGB and converted back.
 */
#include "gui/color.hpp"

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

// The callers pass a hue shifted by at most a third of a turn, so a single wrap brings `t` back
// into 0 to 1.
float hue_channel(float p, float q, float t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0f / 6) return p + (q - p) * 6 * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
}

}  // namespace

// Pure red, h 0, s 1, l 0.5, gives q 1 and p 0: red looks up 1/3 and gets q, green looks up 0 and
// gets p.
Rgba Hsla::to_rgba() const {
    const float hue = h - std::floor(h);
    const float sat = std::clamp(s, 0.0f, 1.0f), light = std::clamp(l, 0.0f, 1.0f);
    if (sat == 0) return {light, light, light, a};
    const float q = light < 0.5f ? light * (1 + sat) : light + sat - light * sat;
    const float p = 2 * light - q;
    return {hue_channel(p, q, hue + 1.0f / 3), hue_channel(p, q, hue), hue_channel(p, q, hue - 1.0f / 3), a};
}

Hsla Hsla::from_rgba(Rgba c) {
    const float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b});
    const float l = (max + min) / 2, d = max - min;
    float s = 0;
    // Black and white are left at saturation 0, as the divisor would be zero there.
    if (l > 0 && l < 1) s = l < 0.5f ? d / (2 * l) : d / (2 - 2 * l);
    float h = 0;
    if (d > 0) {
        if (max == c.r) h = std::fmod((c.g - c.b) / d, 6.0f) / 6;
        else if (max == c.g) h = ((c.b - c.r) / d + 2) / 6;
        else h = ((c.r - c.g) / d + 4) / 6;
        // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.083, which becomes 0.917.
        if (h < 0) h += 1;
    }
    return {h, s, l, c.a};
}

Hsla Hsla::over(Hsla below) const {
    if (a >= 1) return *this;
    if (a <= 0) return below;
    const Rgba top = to_rgba(), bottom = below.to_rgba();
    const auto mix = [&](float t, float b) { return t * a + b * (1 - a); };
    return from_rgba({mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a + below.a * (1 - a)});
}

Hsla hsla(float h, float s, float l, float a) { return {h, s, l, a}; }

Hsla rgb(std::uint32_t v) { return rgba((v << 8) | 0xff); }

Hsla rgba(std::uint32_t v) {
    const auto byte = [&](int shift) { return static_cast<float>((v >> shift) & 0xff) / 255.0f; };
    return Hsla::from_rgba({byte(24), byte(16), byte(8), byte(0)});
}

// Takes six or eight digits after the `#`; without the last two, alpha is full.
std::optional<Hsla> parse_hex_color(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    std::uint32_t v = 0;
    for (char c : text.substr(1)) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        v = v << 4 | static_cast<std::uint32_t>(d);
    }
    return text.size() == 7 ? rgb(v) : rgba(v);
}

}  // namespace gui
