// Posterize, black and white, sepia, invert, colorize, film grain and vignette on straight
// encoded colour, and the letterbox bars.

#include <cmath>

#include "compositor/ops/stylize.hpp"
#include "hash.hpp"
#include "hue_colour.hpp"
#include "straight_looks.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

// c mixed towards t by k.
float mix(float c, float t, float k) { return (t - c) * k + c; }

}  // namespace

void Posterize::apply(FloatImage& picture, const EffectContext&) const {
    // n counts the steps between levels. With 4 levels n is 3, and 0.4 becomes round(1.2) / 3 =
    // 0.33. The division needs n above 0, so the range of levels has to start above 1.
    const float n = clampf(levels, kRangeOf<&Posterize::levels>) - 1;
    straight_look(picture, [&](Colour3& c, std::size_t, std::size_t) {
        for (float& v : c) v = std::round(v * n) / n;
    });
}

void BlackWhite::apply(FloatImage& picture, const EffectContext&) const {
    const float k = clampf(amount, kRangeOf<&BlackWhite::amount>);
    straight_look(picture, [&](Colour3& c, std::size_t, std::size_t) {
        // Taken before the loop changes c, so the three channels move towards the same grey.
        const float l = luma709(c);
        for (float& v : c) v = mix(v, l, k);
    });
}

void Sepia::apply(FloatImage& picture, const EffectContext&) const {
    const float k = clampf(amount, kRangeOf<&Sepia::amount>);
    straight_look(picture, [&](Colour3& c, std::size_t, std::size_t) {
        // The three sums need the original channels, while c is overwritten one by one. White
        // comes to 1.351, 1.203 and 0.937, so bright colours can pass 1.
        const float r = c[0], g = c[1], b = c[2];
        c[0] = mix(r, (0.393f * r + 0.769f * g) + 0.189f * b, k);
        c[1] = mix(g, (0.349f * r + 0.686f * g) + 0.168f * b, k);
        c[2] = mix(b, (0.272f * r + 0.534f * g) + 0.131f * b, k);
    });
}

void Invert::apply(FloatImage& picture, const EffectContext&) const {
    const float k = clampf(amount, kRangeOf<&Invert::amount>);
    straight_look(picture, [&](Colour3& c, std::size_t, std::size_t) {
        // The bracket is 1 - 2v, the way from v to its inverse. Amount 1 gives 1 - v, and 0.5
        // turns any value into 0.5, a flat grey.
        for (float& v : c) v = ((1 - v) - v) * k + v;
    });
}

void Colorize::apply(FloatImage& picture, const EffectContext&) const {
    const float k = clampf(amount, kRangeOf<&Colorize::amount>);
    const Colour3 tint = hue_rgb(hue);
    straight_look(picture, [&](Colour3& c, std::size_t, std::size_t) {
        // The tint follows the pixel's brightness, raised by 1.4: luma 0.5 gives 0.7 in a channel
        // where the tint is 1. Luma above about 0.71 takes such a channel past 1.
        const float l = luma709(c) * 1.4f;
        for (int i = 0; i < 3; ++i) c[i] = mix(c[i], tint[i] * l, k);
    });
}

void Noise::apply(FloatImage& picture, const EffectContext&) const {
    // s is the full spread of the grain, centred on 0. Amount 0.4 gives s = 0.2, and a hash of 0.9
    // then adds 0.08.
    const float s = clampf(amount, kRangeOf<&Noise::amount>) * 0.5f;
    if (!(s > 0)) return;
    straight_look(picture, [&](Colour3& c, std::size_t x, std::size_t y) {
        const auto grain = [&](std::uint32_t q) { return (hash01(std::uint32_t(x), std::uint32_t(y), q) - 0.5f) * s; };
        const float n = grain(seed);
        c[0] += n;
        // Colour grain uses the next two seeds, so the green grain of seed 5 equals the red grain
        // of seed 6. Without colour the three channels share one value and the grain is grey.
        c[1] += color ? grain(seed + 1) : n;
        c[2] += color ? grain(seed + 2) : n;
    });
}

void Vignette::apply(FloatImage& picture, const EffectContext& context) const {
    const float k = clampf(amount, kRangeOf<&Vignette::amount>);
    if (!(k > 0)) return;
    const float reach = clampf(size, kRangeOf<&Vignette::size>);
    const PixelBox box = layer_box(context, picture.width, picture.height);
    straight_look(picture, [&](Colour3& c, std::size_t x, std::size_t y) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        // Runs from -1 to 1 across the layer box, not the picture. The floor of 1 keeps an empty
        // box from dividing by zero.
        const float dx = 2 * ((px - box.x) / std::fmax(box.width, 1.0f) - 0.5f);
        const float dy = 2 * ((py - box.y) / std::fmax(box.height, 1.0f) - 0.5f);
        const float d = std::sqrt((dy * dy + dx * dx) * 0.5f) / reach;
        // The 0.5 above puts d at 1 in the corners when reach is 1. With amount 1 a corner then
        // goes black, as 1.4 is capped at 1, while the middle of an edge has d * d = 0.5 and keeps
        // 0.3 of its colour.
        const float m = 1 - std::fmin(d * d * 1.4f, 1.0f) * k;
        for (float& v : c) v *= m;
    });
}

void Letterbox::apply(FloatImage& picture, const EffectContext& context) const {
    if (!(height > 0)) return;
    const PixelBox box = layer_box(context, picture.width, picture.height);
    // The height is a share of the box for one bar, so at 0.5 the two bars meet. A box 1080 high
    // at row 0 with height 0.1 gets bars of 108 and keeps rows 108 to 971.
    const float bar = std::fmin(height, 0.5f) * box.height;
    const float top = std::round(box.y + bar), bottom = std::round((box.y + box.height) - bar);
    const std::size_t width = picture.width;
    for_each_row(picture, [&](float* row, std::size_t y) {
        const auto fy = static_cast<float>(y);
        // Whole rows are painted across the full picture width, including rows above and below the
        // box.
        if (!(fy < top || fy >= bottom)) return;
        for (std::size_t x = 0; x < width; ++x) {
            float* p = row + x * 4;
            p[0] = p[1] = p[2] = 0;
            p[3] = 1;
        }
    });
}

}  // namespace compositor::ops
