// The choker, outline and bevel, which work on the edge of the layer's alpha.

#include <algorithm>
#include <cmath>
#include <limits>

#include "color_steps.hpp"
#include "compositor/ops/refine.hpp"
#include "raster-core/blur.hpp"
#include "refine_params.hpp"
#include "rows.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

// One pass of a square minimum (shrinking) or maximum (growing) filter, along rows or
// down columns; positions outside the picture count as transparent.
void min_max_pass(FloatImage& picture, std::int64_t r, bool grow, bool across) {
    // The window reads neighbours that this pass also overwrites, so it needs the samples as they
    // were before.
    const std::vector<float> copy = picture.samples;
    const auto w = std::int64_t(picture.width), h = std::int64_t(picture.height);
    // The start value must lose to the first sample compared: 0 for a maximum of samples that
    // aren't negative, the largest float for a minimum.
    const float start = grow ? 0.0f : std::numeric_limits<float>::max();
    for_each_row(picture, [&](float* row, std::size_t y) {
        for (std::int64_t x = 0; x < w; ++x) {
            float acc[4] = {start, start, start, start};
            for (std::int64_t k = -r; k <= r; ++k) {
                const std::int64_t sx = across ? x + k : x, sy = across ? std::int64_t(y) : std::int64_t(y) + k;
                static constexpr float kClear[4] = {0, 0, 0, 0};
                const float* s = sx < 0 || sy < 0 || sx >= w || sy >= h ? kClear : &copy[std::size_t(sy * w + sx) * 4];
                for (int c = 0; c < 4; ++c) {
                    // The channels are compared separately. Where colour is no larger than alpha
                    // in the input, that still holds afterwards, for the minimum and the maximum
                    // alike.
                    if (grow ? s[c] > acc[c] : s[c] < acc[c]) acc[c] = s[c];
                }
            }
            std::copy(acc, acc + 4, row + x * 4);
        }
    });
}

FloatImage blurred_copy(const FloatImage& picture, float sigma) {
    FloatImage copy = picture;
    raster_core::gaussian_blur(raster_core::view(copy), sigma);
    return copy;
}

}  // namespace

// A negative amount grows the layer and needs room outside it; shrinking stays within the old
// edge.
std::uint64_t Choker::margin(const EffectContext& context) const {
    return amount < 0 ? choke_radius(amount, context.scale) : 0;
}

void Choker::apply(FloatImage& picture, const EffectContext& context) const {
    const auto r = std::int64_t(choke_radius(amount, context.scale));
    if (r == 0) return;
    // The second pass works on the result of the first, which together gives the extreme over a
    // full square. For r = 3 that is 7 + 7 reads a pixel instead of 49.
    min_max_pass(picture, r, amount < 0, true);
    min_max_pass(picture, r, amount < 0, false);
}

std::uint64_t Outline::margin(const EffectContext& context) const {
    return to_count(std::ceil(px_length(width, context.scale) + 2.0f));
}

void Outline::apply(FloatImage& picture, const EffectContext& context) const {
    const std::optional<OutlineInk> o = outline_ink(*this, context.scale);
    if (!o) return;
    const float ramp = o->ramp;
    // Blurred before the loop starts, so the outline follows the layer's own alpha and not pixels
    // already inked.
    const FloatImage blurred = blurred_copy(picture, o->sigma);
    const float ink[4] = {o->ink.r, o->ink.g, o->ink.b, o->ink.a};
    const std::size_t width_px = picture.width;
    for_each_pixel(picture, [&](float* p, std::size_t x, std::size_t y) {
        const float b = blurred.samples[(y * width_px + x) * 4 + 3];
        // The edge of the outline lies where the blurred alpha is 0.0228: k is 0.5 there, 0 half a
        // ramp below and 1 half a ramp above.
        const float k = clamp01((b - 0.0228f) / ramp + 0.5f);
        const float a = p[3];
        // Lays the ink behind the layer: an opaque pixel keeps its colour, one with alpha 0.25
        // takes three quarters of the ink. The alpha is held in a because the last turn of the
        // loop overwrites p[3].
        for (int c = 0; c < 4; ++c) p[c] = p[c] + (ink[c] * k) * (1 - a);
    });
}

void Bevel::apply(FloatImage& picture, const EffectContext& context) const {
    const std::optional<BevelLight> light = bevel_light(*this, context.scale);
    if (!light) return;
    const float lx = light->lx, ly = light->ly, strength = light->strength;
    const FloatImage blurred = blurred_copy(picture, light->sigma);
    const std::size_t w = picture.width, h = picture.height;
    const auto alpha = [&](std::size_t x, std::size_t y) { return blurred.samples[(y * w + x) * 4 + 3]; };
    for_each_pixel(picture, [&](float* p, std::size_t x, std::size_t y) {
        const float a = p[3];
        // A pixel with next to no alpha has no usable straight colour, so it is left alone.
        if (!(a > 0.000001f)) return;
        Colour3 c = straight(p);
        // Slope of the blurred alpha from the neighbours on both sides. At the borders the pixel
        // itself stands in for the missing neighbour; without the test, x - 1 would wrap round at
        // 0 because x is unsigned.
        const float gx = (alpha(std::min(x + 1, w - 1), y) - alpha(x > 0 ? x - 1 : 0, y)) * 0.5f;
        const float gy = (alpha(x, std::min(y + 1, h - 1)) - alpha(x, y > 0 ? y - 1 : 0)) * 0.5f;
        // Positive where the alpha falls off in the direction (lx, ly), which lightens; negative
        // on the opposite side, which darkens. With s = 0.5 a value of 0.4 moves halfway to white,
        // 0.7; with s = -0.5 it drops to 0.2.
        const float s = clampf(strength * -(ly * gy + lx * gx), -1, 1);
        for (float& v : c) v = s >= 0 ? v + (1 - v) * s : v * (1 + s);
        rejoin(c, a, p);
    });
}

}  // namespace compositor::ops
