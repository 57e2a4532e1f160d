// Tone, photo filter and tone map: looks on straight encoded colour clamped to 0..1.

#include <algorithm>
#include <cmath>

#include "compositor/ops/stylize.hpp"
#include "straight_looks.hpp"

namespace compositor::ops {

namespace {

Colour3 rgb(const Rgb& c) { return {c.r, c.g, c.b}; }

}  // namespace

// Returning early when all six controls are exactly 0 leaves the samples bit for bit as they were,
// without the round trip through `straight` and `rejoin`.
void Tone::apply(FloatImage& picture, const EffectContext&) const {
    if (highlights == 0 && shadows == 0 && whites == 0 && blacks == 0 && vibrance == 0 && faded == 0) return;
    straight_look(picture, [&](Colour3& c, std::size_t, std::size_t) {
        for (float& v : c) {
            // The highlight weight v²·(1 − v) is 0 at both ends and largest at v = 2/3, so black
            // and white stay put: 0.5 with highlights 1 becomes 0.625. The shadow weight below
            // mirrors it, with its peak at 1/3.
            float y = (v * v * highlights) * (1 - v) + v;
            y = y + ((1 - v) * (1 - v) * shadows) * v;
            // Input 0 lands on blacks · 0.1 and input 1 on 1 + whites · 0.1, so each control moves
            // its own end.
            y = y * ((whites - blacks) * 0.1f + 1) + blacks * 0.1f;
            // Fading squeezes the range: at 1, black rises to 0.12 and white drops to 0.87.
            v = y * (faded * -0.25f + 1) + faded * 0.12f;
        }
        if (vibrance != 0) {
            const float l = luma709(c);
            const float mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
            // The boost shrinks as the channels spread: a grey-like pixel gets the factor 1 +
            // vibrance, while a spread of 1 gets 1 and keeps its colour.
            const float f = vibrance * ((mn - mx) + 1) + 1;
            for (float& v : c) v = (v - l) * f + l;
        }
    });
}

void PhotoFilter::apply(FloatImage& picture, const EffectContext&) const {
    const float d = clampf(density, kRangeOf<&PhotoFilter::density>);
    if (!(d > 0)) return;
    const Colour3 filter = rgb(color);
    straight_look(picture, [&](Colour3& c, std::size_t, std::size_t) {
        const Colour3 t{c[0] * filter[0], c[1] * filter[1], c[2] * filter[2]};
        // Scales the filtered colour back to the pixel's own luma; the floor of 0.0001 keeps the
        // division finite when the product is black.
        const float q = luma709(c) / std::fmax(luma709(t), 0.0001f);
        for (int k = 0; k < 3; ++k) c[k] = (t[k] * q - c[k]) * d + c[k];
    });
}

void ToneMap::apply(FloatImage& picture, const EffectContext&) const {
    const float k = clampf(amount, kRangeOf<&ToneMap::amount>);
    if (!(k > 0)) return;
    const std::size_t n = colors.size();
    straight_look(picture, [&](Colour3& c, std::size_t, std::size_t) {
        const float l = clamp01(luma709(c));
        // With no colours given the target stays grey, so the look desaturates.
        Colour3 target{l, l, l};
        if (n == 1) {
            target = rgb(colors[0]);
        } else if (n >= 2) {
            // Three colours split the ramp at luma 0.5: 0.75 gives t = 0.5 between the second and
            // third. Colours after the third are not read.
            const bool upper = n >= 3 && !(l < 0.5f);
            const Colour3 from = rgb(colors[upper ? 1 : 0]), to = rgb(colors[upper ? 2 : 1]);
            const float t = n == 2 ? l : upper ? 2 * l - 1 : 2 * l;
            for (int i = 0; i < 3; ++i) target[i] = from[i] + (to[i] - from[i]) * t;
        }
        for (int i = 0; i < 3; ++i) c[i] = (target[i] - c[i]) * k + c[i];
    });
}

}  // namespace compositor::ops
