/*
 * Three in-place loops combine a second picture with the first, pixel by pixel, over the smaller
 * of the two pixel counts. Both pictures must have the same channel count, because one stride
 * indexes both. Where a blend mode needs plain colour, samples are divided by alpha before
 * blend_channels and weighted by alpha again afterwards. The scratch arrays for this hold at most
 * four colour channels.
 */
#include "composite_pixels.hpp"

#include <algorithm>
#include <array>

namespace raster_core {

float dissolve_threshold(std::uint32_t x, std::uint32_t y) {
    std::uint32_t k = (x * 0x9E3779B1u) ^ (y * 0x85EBCA77u) ^ 0xDB65B479u;
    k ^= k >> 15;
    k *= 0x2C1B3C6Du;
    k ^= k >> 12;
    k *= 0x297A2D39u;
    // Both shifted parts fit in 24 bits, so the float conversion is exact and the factor 2^-24
    // keeps the result below 1.
    return static_cast<float>((k >> 8) ^ (k >> 23)) * 5.9604645e-8f;
}

void composite_onto(pictures::FloatImage& accumulated, const pictures::FloatImage& layer, BlendMode mode,
                    ColorMode model, float m, const PixelRect& rect) {
    const std::size_t c = accumulated.channels, n = c - 1;
    const std::size_t pixels = std::min(accumulated.pixels(), layer.pixels());
    std::array<float, 4> cs{}, cb{}, blended{};
    for (std::size_t p = 0; p < pixels; ++p) {
        float* a = &accumulated.samples[p * c];
        const float* s = &layer.samples[p * c];
        const float f = m * s[n];
        if (!(f > 0)) continue;
        const float b = a[n];
        if (mode == BlendMode::Dissolve) {
            // Canvas coordinates may be negative; -1 wraps to 4294967295 and hashes like any other
            // value.
            const auto x = static_cast<std::uint32_t>(std::int64_t(rect.x0) + std::int64_t(p % accumulated.width));
            const auto y = static_cast<std::uint32_t>(std::int64_t(rect.y0) + std::int64_t(p / accumulated.width));
            if (dissolve_threshold(x, y) >= f) continue;
            // Since f is m times the layer's alpha, this leaves the unpremultiplied colour, which
            // suits the alpha of 1 set next.
            for (std::size_t k = 0; k < n; ++k) a[k] = s[k] * m / f;
            a[n] = 1;
        } else if (mode == BlendMode::PassThrough || mode == BlendMode::Normal || !(b > 0)) {
            for (std::size_t k = 0; k < n; ++k) a[k] = a[k] * (1 - f) + s[k] * m;
            a[n] = b * (1 - f) + f;
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                cs[k] = s[k] / std::max(s[n], 1e-12f);
                cb[k] = a[k] / b;
            }
            blend_channels(mode, model, cb.data(), cs.data(), blended.data(), n);
            // The terms are the overlap, the backdrop alone and the layer alone. With f = b = 0.5
            // each weighs 0.25, which adds up to the new alpha 0.75.
            for (std::size_t k = 0; k < n; ++k) a[k] = blended[k] * f * b + a[k] * (1 - f) + cs[k] * (1 - b) * f;
            a[n] = f + b - f * b;
        }
    }
}

void blend_clipped(pictures::FloatImage& base, const pictures::FloatImage& layer, BlendMode mode, ColorMode model,
                   float m) {
    const std::size_t c = base.channels, n = c - 1;
    const std::size_t pixels = std::min(base.pixels(), layer.pixels());
    std::array<float, 4> cs{}, cb{}, blended{};
    for (std::size_t p = 0; p < pixels; ++p) {
        float* q = &base.samples[p * c];
        const float* s = &layer.samples[p * c];
        const float alpha = s[n], qa = q[n];
        if (!(alpha > 0) || !(alpha * m > 0) || !(qa > 0)) continue;
        for (std::size_t k = 0; k < n; ++k) {
            cs[k] = s[k] / alpha;
            cb[k] = q[k] / qa;
        }
        blend_channels(mode, model, cb.data(), cs.data(), blended.data(), n);
        for (std::size_t k = 0; k < n; ++k) q[k] = (cb[k] + (blended[k] - cb[k]) * alpha * m) * qa;
    }
}

void mix_toward(pictures::FloatImage& accumulated, const pictures::FloatImage& target, float m,
                const std::optional<std::vector<float>>& coverage) {
    const std::size_t c = accumulated.channels;
    const std::size_t pixels = std::min(accumulated.pixels(), target.pixels());
    for (std::size_t p = 0; p < pixels; ++p) {
        // Pixels past the end of a short coverage list use plain m.
        const float k = coverage && p < coverage->size() ? (*coverage)[p] * m : m;
        for (std::size_t i = p * c; i < (p + 1) * c; ++i) {
            accumulated.samples[i] += (target.samples[i] - accumulated.samples[i]) * k;
        }
    }
}

}  // namespace raster_core
