// The lens flare: core, ring, streak and ghosts added over the picture.

#include <algorithm>
#include <array>
#include <cmath>

#include "compositor/ops/generate.hpp"
#include "distort_params.hpp"
#include "rows.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

// A soft disc of the flare; the radius is a fraction of the diagonal and the weight its share of
// the light.
struct Ghost {
    float position, radius, weight;
};

// Along the line from the flare point (0) through the layer box's middle (1).
constexpr std::array<Ghost, 4> kGhosts{
    {{0.45f, 0.025f, 0.18f}, {0.8f, 0.05f, 0.10f}, {1.3f, 0.018f, 0.22f}, {1.8f, 0.07f, 0.08f}}};

// The divisor 2w² of a Gaussian exp(-d²/2w²) of width w.
float twice_squared(float w) { return w * w + w * w; }

}  // namespace

void LensFlare::apply(FloatImage& picture, const EffectContext& context) const {
    const Flare fl = flare(*this, context, picture.width, picture.height);
    const float strength = fl.strength;
    if (!(strength > 0)) return;
    const Point f = fl.point;
    const float mx = fl.middle.x, my = fl.middle.y, d = fl.diagonal;
    const Rgb ink = fl.colour;
    const float core_w = twice_squared(0.06f * d), ring_w = twice_squared(0.008f * d),
                streak_w = twice_squared(0.004f * d);
    // These arrays, the loops over each row and the weighted sum below are written for four
    // ghosts, so a change in the size of kGhosts must reach them all.
    std::array<float, 4> gx{}, gy{};
    for (std::size_t i = 0; i < kGhosts.size(); ++i) {
        // With the flare at x = 100 and the middle at 500, position 0.8 lands at 420 and position
        // 1.3 at 620, past the middle.
        gx[i] = (mx - f.x) * kGhosts[i].position + f.x;
        gy[i] = (my - f.y) * kGhosts[i].position + f.y;
    }
    const std::size_t width = picture.width;
    for_each_row(picture, [&](float* row, std::size_t y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float dy = py - f.y;
        // The streak's vertical falloff depends on the row alone, so it is worked out once per
        // row, as are the ghosts' squared vertical distances.
        const float streak_y = std::exp(-(dy * dy) / streak_w);
        std::array<float, 4> ghost_dy2{};
        for (std::size_t i = 0; i < 4; ++i) ghost_dy2[i] = (py - gy[i]) * (py - gy[i]);
        for (std::size_t x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float dx = px - f.x;
            const float d2 = dx * dx + dy * dy;
            const float core = std::exp(-d2 / core_w);
            // Signed distance from a circle of radius 0.18 d, 180 pixels for a diagonal of 1000;
            // squaring it fades the ring alike inwards and outwards.
            const float rim = std::sqrt(d2) - 0.18f * d;
            const float ring = std::exp(-(rim * rim) / ring_w);
            const float streak = std::exp(-std::fabs(dx) / (0.35f * d)) * streak_y;
            float g[4];
            for (std::size_t i = 0; i < 4; ++i) {
                // The added 0.5 centres a one-pixel soft edge on the radius: for radius 25, a
                // distance of 24.5 gives 1, 25 gives 0.5 and 25.5 gives 0.
                g[i] = clamp01(kGhosts[i].radius * d - std::sqrt((px - gx[i]) * (px - gx[i]) + ghost_dy2[i]) + 0.5f);
            }
            const float ghosts = ((kGhosts[0].weight * g[0] + kGhosts[1].weight * g[1]) + kGhosts[2].weight * g[2]) +
                                 kGhosts[3].weight * g[3];
            const float light = (((0.9f * core + 0.12f * ring) + 0.5f * streak) + ghosts) * strength;
            float* p = row + x * 4;
            const float add[3] = {ink.r * light, ink.g * light, ink.b * light};
            // Light needs alpha to show over transparent pixels, so alpha rises to the brightest
            // added channel, at most 1. Adding (0.6, 0.3, 0.1) to an empty pixel gives alpha 0.6
            // and keeps that colour.
            const float top = std::fmin(std::max({add[0], add[1], add[2]}), 1.0f);
            const float a = std::fmax(p[3], top);
            // Capping at the new alpha keeps the pixel valid as premultiplied colour.
            for (int c = 0; c < 3; ++c) p[c] = std::fmin(p[c] + add[c], a);
            p[3] = a;
        }
    });
}

}  // namespace compositor::ops
