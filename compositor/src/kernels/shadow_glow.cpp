// The drop shadow, laid behind the layer, and the glow, added over it; both blur a
// scratch picture made from the layer.

#include <cmath>
#include <cstdint>

#include "color_steps.hpp"
#include "compositor/ops/blur.hpp"
#include "raster-core/blur.hpp"
#include "rows.hpp"
#include "taps.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

// A tap of the picture's alpha; 0 outside.
float alpha_at(const FloatImage& picture, std::int64_t x, std::int64_t y) { return pixel_or_clear(picture, x, y)[3]; }

// The picture's alpha moved by (dx, dy) pixels, sampled between pixel centres.
FloatImage shifted_alpha(const FloatImage& picture, float dx, float dy) {
    FloatImage plane = pictures::new_float_image(picture.width, picture.height, 1, 0.0f);
    parallel_rows(picture.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            const float py = ((static_cast<float>(y) + 0.5f) - dy) - 0.5f;
            const float fy = std::floor(py);
            const float ty = py - fy;
            const std::int64_t y0 = tap_index(fy, picture.height);
            float* out = plane.samples.data() + y * picture.width;
            for (std::size_t x = 0; x < picture.width; ++x) {
                const float px = ((static_cast<float>(x) + 0.5f) - dx) - 0.5f;
                const float fx = std::floor(px);
                const float tx = px - fx;
                const std::int64_t x0 = tap_index(fx, picture.width);
                const float top = alpha_at(picture, x0 + 1, y0) * tx + (1 - tx) * alpha_at(picture, x0, y0);
                const float bottom = tx * alpha_at(picture, x0 + 1, y0 + 1) + alpha_at(picture, x0, y0 + 1) * (1 - tx);
                out[x] = bottom * ty + (1 - ty) * top;
            }
        }
    });
    return plane;
}

}  // namespace

bool DropShadow::finite() const { return all_finite(color) && all_finite({opacity, direction, distance, softness}); }

bool Glow::finite() const { return (!color || all_finite(*color)) && all_finite({threshold, radius, intensity}); }

std::uint64_t DropShadow::margin(const EffectContext& context) const {
    if (!finite()) return 0;
    // The offset counts by its size: a negative distance throws the shadow the other way.
    const float offset = std::fabs(px_length(distance, context.scale));
    const float spread = px_length(softness, context.scale) * 0.5f * 3.0f;
    return add_counts(to_count(std::ceil(offset)), to_count(std::ceil(spread)));
}

void DropShadow::apply(FloatImage& picture, const EffectContext& context) const {
    if (!finite()) return;
    const float d = px_length(distance, context.scale);
    const float theta = direction * kDegrees;
    const float dx = std::sin(theta) * d, dy = -std::cos(theta) * d;
    FloatImage shadow = shifted_alpha(picture, dx, dy);
    raster_core::gaussian_blur(raster_core::view(shadow),
                               static_cast<float>(static_cast<double>(softness) * context.scale) * 0.5f);
    const float k[4] = {color.r * opacity, color.g * opacity, color.b * opacity, color.a * opacity};
    const std::size_t width = picture.width;
    for_each_pixel(picture, [&](float* p, std::size_t x, std::size_t y) {
        const float a = p[3];
        const float v = shadow.samples[y * width + x];
        for (int c = 0; c < 3; ++c) p[c] = k[c] * v * (1 - a) + p[c];
        p[3] = v * k[3] * (1 - a) + a;
    });
}

void Glow::apply(FloatImage& picture, const EffectContext& context) const {
    if (!(intensity > 0) || !finite()) return;
    FloatImage glow = picture;
    const float lo = threshold - 0.05f, hi = threshold + 0.05f;
    for_each_pixel(glow, [&](float* p, std::size_t, std::size_t) {
        const float a = p[3];
        if (!(a > 0)) return;
        const float l = std::fmax(luma709(p[0], p[1], p[2]) / a, 0.0f);
        const float e = color_core::srgb_encode(l);
        float m = 0;
        if (lo >= hi) {
            m = e >= lo ? 1.0f : 0.0f;
        } else {
            const float u = clamp01((e - lo) / (hi - lo));
            m = (3 - (u + u)) * (u * u);
        }
        if (color) {
            p[0] = m * (a * color->r);
            p[1] = m * (a * color->g);
            p[2] = m * (a * color->b);
            p[3] = m * (a * color->a);
        } else {
            for (int c = 0; c < 4; ++c) p[c] *= m;
        }
    });
    raster_core::gaussian_blur(raster_core::view(glow), px_length(radius, context.scale));
    const float* g = glow.samples.data();
    const std::size_t width = picture.width;
    for_each_pixel(picture, [&](float* p, std::size_t x, std::size_t y) {
        const float* q = g + (y * width + x) * 4;
        const float a = p[3];
        for (int c = 0; c < 3; ++c) p[c] = q[c] * intensity + p[c];
        p[3] = std::fmin((1 - a) * (q[3] * intensity) + a, 1.0f);
    });
}

std::uint64_t Glow::margin(const EffectContext& context) const {
    return finite() ? gaussian_margin(radius, context.scale) : 0;
}

}  // namespace compositor::ops
