// The drop shadow, laid behind the layer, and the glow, added over it; both blur a
// scratch picture made from the layer.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "color-core/srgb_span.hpp"
#include "color_steps.hpp"
#include "compositor/ops/blur.hpp"
#include "raster-core/blur.hpp"
#include "rows.hpp"
#include "sample_pool.hpp"
#include "taps.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

// A tap of the picture's alpha; 0 outside.
float alpha_at(const FloatImage& picture, std::int64_t x, std::int64_t y) { return pixel_or_clear(picture, x, y)[3]; }

// The picture's alpha moved by (dx, dy) pixels, sampled between pixel centres.
FloatImage shifted_alpha(const FloatImage& picture, float dx, float dy) {
    // A single channel is enough, since the shadow's colour comes in later. The loops below write
    // the whole plane, so it needs no clearing.
    FloatImage plane = unfilled_image(picture.width, picture.height, 1);
    parallel_rows(picture.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            const float py = ((static_cast<float>(y) + 0.5f) - dy) - 0.5f;
            const float fy = std::floor(py);
            const float ty = py - fy;
            const std::int64_t y0 = tap_index(fy, picture.height);
            float* out = plane.samples.data() + y * picture.width;
            for (std::size_t x = 0; x < picture.width; ++x) {
                // Works back from the result to the source. For x = 10 and dx = 2.25, px is 7.75,
                // so the value is a quarter of pixel 7 and three quarters of pixel 8.
                const float px = ((static_cast<float>(x) + 0.5f) - dx) - 0.5f;
                const float fx = std::floor(px);
                const float tx = px - fx;
                const std::int64_t x0 = tap_index(fx, picture.width);
                // Taps beyond the picture count as 0, so alpha that touches the border fades out
                // over one pixel instead of being smeared outwards.
                const float top = alpha_at(picture, x0 + 1, y0) * tx + (1 - tx) * alpha_at(picture, x0, y0);
                const float bottom = tx * alpha_at(picture, x0 + 1, y0 + 1) + alpha_at(picture, x0, y0 + 1) * (1 - tx);
                out[x] = bottom * ty + (1 - ty) * top;
            }
        }
    });
    return plane;
}

// The glow's share of a pixel whose encoded luminance is e: a smooth step over a tenth
// around the threshold.
float glow_weight(float e, float threshold) {
    const float lo = threshold - 0.05f, hi = threshold + 0.05f;
    // For a huge threshold the 0.05 is lost in rounding and lo equals hi; a hard step then avoids
    // dividing by zero.
    if (lo >= hi) return e >= lo ? 1.0f : 0.0f;
    const float u = clamp01((e - lo) / (hi - lo));
    // With threshold 0.8 and e = 0.825, u is 0.75 and the weight is 1.5 * 0.5625 = 0.84.
    return (3 - (u + u)) * (u * u);
}

// What glows: the picture's pixels by their weight, in the glow's colour when it has one.
// The luminance is encoded a run of pixels at a time.
FloatImage glow_source(const FloatImage& picture, const Glow& glow) {
    constexpr std::size_t kRun = 64;
    FloatImage out = unfilled_image(picture.width, picture.height, 4);
    const std::size_t width = picture.width;
    const float* from = picture.samples.data();
    for_each_row(out, [&](float* row, std::size_t y) {
        std::array<float, kRun> encoded;
        for (std::size_t x0 = 0; x0 < width; x0 += kRun) {
            // The last run of a row may be short: a width of 100 gives runs of 64 and 36.
            const std::size_t n = std::min(kRun, width - x0);
            const float* in = from + (y * width + x0) * 4;
            float* to = row + x0 * 4;
            for (std::size_t i = 0; i < n; ++i) {
                const float* p = in + i * 4;
                // Dividing by alpha gives the luminance of the straight colour, so a half
                // transparent white weighs as much as an opaque one. Negative results become 0
                // before encoding, and pixels without alpha skip the division.
                encoded[i] = p[3] > 0 ? std::fmax(luma709(p[0], p[1], p[2]) / p[3], 0.0f) : 0.0f;
            }
            color_core::srgb_encode_span({encoded.data(), n});
            for (std::size_t i = 0; i < n; ++i) {
                const float* p = in + i * 4;
                float* q = to + i * 4;
                const float a = p[3];
                // No luminance could be worked out here, so the pixel passes through unweighted
                // with whatever colour it holds.
                if (!(a > 0)) {
                    std::copy_n(p, 4, q);
                    continue;
                }
                const float m = glow_weight(encoded[i], glow.threshold);
                if (glow.color) {
                    // The glow's own colour replaces the pixel's, which then matters only through
                    // its alpha and its weight. The colour's r, g and b are not multiplied by its
                    // alpha here.
                    q[0] = m * (a * glow.color->r);
                    q[1] = m * (a * glow.color->g);
                    q[2] = m * (a * glow.color->b);
                    q[3] = m * (a * glow.color->a);
                } else {
                    for (int c = 0; c < 4; ++c) q[c] = p[c] * m;
                }
            }
        }
    });
    return out;
}

}  // namespace

// Tested by both margin() and apply(), so a shadow with a NaN or infinite parameter asks for no
// room and draws nothing.
bool DropShadow::finite() const { return all_finite(color) && all_finite({opacity, direction, distance, softness}); }

bool Glow::finite() const { return (!color || all_finite(*color)) && all_finite({threshold, radius, intensity}); }

std::uint64_t DropShadow::margin(const EffectContext& context) const {
    if (!finite()) return 0;
    // The offset counts by its size: a negative distance throws the shadow the other way.
    const float offset = std::fabs(px_length(distance, context.scale));
    // Half the softness is the blur's sigma, as in apply(), and three sigmas are kept for its
    // tail: 20 pixels of softness need 30 pixels.
    const float spread = px_length(softness, context.scale) * 0.5f * 3.0f;
    return add_counts(to_count(std::ceil(offset)), to_count(std::ceil(spread)));
}

void DropShadow::apply(FloatImage& picture, const EffectContext& context) const {
    if (!finite()) return;
    const float d = px_length(distance, context.scale);
    const float theta = direction * kDegrees;
    // Direction 0 throws the shadow towards lower row numbers and 90 towards higher columns.
    const float dx = std::sin(theta) * d, dy = -std::cos(theta) * d;
    // The shift comes from the untouched picture and is blurred before the picture is written, so
    // the shadow can't feed on itself.
    FloatImage shadow = shifted_alpha(picture, dx, dy);
    raster_core::gaussian_blur(raster_core::view(shadow),
                               static_cast<float>(static_cast<double>(softness) * context.scale) * 0.5f);
    const float k[4] = {color.r * opacity, color.g * opacity, color.b * opacity, color.a * opacity};
    const std::size_t width = picture.width;
    for_each_pixel(picture, [&](float* p, std::size_t x, std::size_t y) {
        const float a = p[3];
        const float v = shadow.samples[y * width + x];
        // The shadow shows through where the layer leaves room. With a = 0.5, v = 0.8 and k[3] =
        // 0.5 the alpha becomes 0.8 * 0.5 * 0.5 + 0.5 = 0.7.
        for (int c = 0; c < 3; ++c) p[c] = k[c] * v * (1 - a) + p[c];
        p[3] = v * k[3] * (1 - a) + a;
    });
}

void Glow::apply(FloatImage& picture, const EffectContext& context) const {
    // Written as a negated test so that a NaN intensity also returns, before scratch memory is
    // taken.
    if (!(intensity > 0) || !finite()) return;
    FloatImage glow = glow_source(picture, *this);
    raster_core::gaussian_blur(raster_core::view(glow), px_length(radius, context.scale));
    const float* g = glow.samples.data();
    const std::size_t width = picture.width;
    for_each_pixel(picture, [&](float* p, std::size_t x, std::size_t y) {
        const float* q = g + (y * width + x) * 4;
        const float a = p[3];
        // Colour is added in full, even over opaque pixels, and may pass 1. Alpha is laid behind
        // instead and capped: a = 0.5 with a glow alpha of 0.8 at intensity 2 would reach 1.3 and
        // is held at 1.
        for (int c = 0; c < 3; ++c) p[c] = q[c] * intensity + p[c];
        p[3] = std::fmin((1 - a) * (q[3] * intensity) + a, 1.0f);
    });
    // Must stay after the loop, because g points into this picture's samples.
    recycle(std::move(glow));
}

std::uint64_t Glow::margin(const EffectContext& context) const {
    return finite() ? gaussian_margin(radius, context.scale) : 0;
}

}  // namespace compositor::ops
