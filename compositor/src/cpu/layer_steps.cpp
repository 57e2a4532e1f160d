#include <algorithm>
#include <cmath>

#include "color_steps.hpp"
#include "compositor/cpu_steps.hpp"
#include "compositor/layer_effects.hpp"
#include "hash.hpp"
#include "raster-core/blend.hpp"
#include "rows.hpp"
#include "sample_pool.hpp"
#include "whole_pixel_move.hpp"

namespace compositor {

namespace {

constexpr std::uint32_t kDissolveSeed = 0x5EED;

bool same_size(const FloatImage& a, const FloatImage& b) {
    return a.width == b.width && a.height == b.height && pictures::holds_rgba(a) && pictures::holds_rgba(b);
}

// Runs fn(target pixel, source pixel, x, y) over two pictures of one size.
template <class Fn>
void for_pixel_pairs(FloatImage& target, const FloatImage& source, const Fn& fn) {
    const float* from = source.samples.data();
    const std::size_t width = target.width;
    for_each_row(target, [&](float* row, std::size_t y) {
        const float* in = from + y * width * 4;
        for (std::size_t x = 0; x < width; ++x) fn(row + x * 4, in + x * 4, x, y);
    });
}

float matte_factor(const float* m, MatteMode mode) {
    switch (mode) {
        case MatteMode::Alpha: return m[3];
        case MatteMode::AlphaInverted: return 1 - m[3];
        case MatteMode::Luma: return luma709(m[0], m[1], m[2]);
        case MatteMode::LumaInverted: return 1 - luma709(m[0], m[1], m[2]);
    }
    return 0;
}

// Which way a blend mode lays a pixel: plain over, dissolve's chosen over, or the blend formula.
enum class BlendPath { Over, Dissolve, Formula };

BlendPath blend_path(BlendMode mode) {
    if (mode == BlendMode::PassThrough || mode == BlendMode::Normal) return BlendPath::Over;
    return mode == BlendMode::Dissolve ? BlendPath::Dissolve : BlendPath::Formula;
}

template <BlendPath P>
void blend_pixel(float* d, const float* s, BlendMode mode, std::size_t x, std::size_t y) {
    float as = s[3];
    if (!(as > 0)) return;
    float k = 1;
    if constexpr (P == BlendPath::Dissolve) {
        if (hash01(std::uint32_t(x), std::uint32_t(y), kDissolveSeed) >= as) return;
        k = 1 / as;
        as = 1;
    }
    const float ab = d[3];
    if (P != BlendPath::Formula || !(ab > 0)) {
        for (int c = 0; c < 3; ++c) d[c] = (1 - as) * d[c] + k * s[c];
        d[3] = ab * (1 - as) + as;
        return;
    }
    const float sa = std::fmax(as, 1e-12f);
    const float cs[3] = {s[0] / sa, s[1] / sa, s[2] / sa};
    const float cb[3] = {d[0] / ab, d[1] / ab, d[2] / ab};
    float bl[3];
    raster_core::blend_channels(mode, raster_core::ColorMode::Rgb, cb, cs, bl, 3);
    for (int c = 0; c < 3; ++c) d[c] = (as * ((1 - ab) * cs[c]) + (1 - as) * d[c]) + (as * ab) * bl[c];
    d[3] = (as + ab) - as * ab;
}

// Blends the layer onto the picture's pixels from (ox, oy) on; the layer lies within it.
template <BlendPath P>
void blend_pixels(FloatImage& picture, const FloatImage& layer, std::size_t ox, std::size_t oy, BlendMode mode) {
    const std::size_t width = layer.width, stride = picture.width * 4;
    if (width == 0) return;
    float* const to = picture.samples.data() + oy * stride + ox * 4;
    const float* const from = layer.samples.data();
    parallel_rows(layer.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            float* row = to + y * stride;
            const float* in = from + y * width * 4;
            for (std::size_t x = 0; x < width; ++x) blend_pixel<P>(row + x * 4, in + x * 4, mode, x + ox, y + oy);
        }
    });
}

void blend_within(FloatImage& picture, const FloatImage& layer, std::size_t ox, std::size_t oy, BlendMode mode) {
    switch (blend_path(mode)) {
        case BlendPath::Over: return blend_pixels<BlendPath::Over>(picture, layer, ox, oy, mode);
        case BlendPath::Dissolve: return blend_pixels<BlendPath::Dissolve>(picture, layer, ox, oy, mode);
        case BlendPath::Formula: return blend_pixels<BlendPath::Formula>(picture, layer, ox, oy, mode);
    }
}

}  // namespace

SharedImage pad_image(const PictureView& picture, std::uint64_t n) {
    n = std::min(n, padding_limit(picture.width, picture.height));
    const double shift = double(n);
    return SharedImage(moved_by_whole_pixels(picture, picture.width + 2 * n, picture.height + 2 * n, shift, shift, 1));
}

void apply_matte(SharedImage& layer, const FloatImage& matte, MatteMode mode) {
    FloatImage& picture = pixels_mut(layer);
    if (!same_size(picture, matte)) return;
    for_pixel_pairs(picture, matte, [&](float* p, const float* m, std::size_t, std::size_t) {
        const float v = clamp01(matte_factor(m, mode));
        for (int c = 0; c < 4; ++c) p[c] *= v;
    });
}

SharedImage composite_layer(const FloatImage& below, const FloatImage& adjusted, const FloatImage* coverage,
                            float opacity) {
    if (!pictures::holds_rgba(below) || adjusted.samples.size() != below.samples.size()) return SharedImage(below);
    FloatImage out = unfilled_image(below.width, below.height, 4);
    const float* under = below.samples.data();
    const std::size_t width = below.width;
    for_pixel_pairs(out, adjusted, [&](float* o, const float* a, std::size_t x, std::size_t y) {
        const float* b = under + (y * width + x) * 4;
        float k = 1;
        if (coverage != nullptr) {
            const std::size_t cc = coverage->channels;
            const std::size_t i = (y * coverage->width + x) * cc + (cc - 1);
            k = cc > 0 && i < coverage->samples.size() ? coverage->samples[i] : 0.0f;
        }
        k = k * opacity;
        for (int c = 0; c < 4; ++c) o[c] = (a[c] - b[c]) * k + b[c];
    });
    return SharedImage(std::move(out));
}

void blend_onto(SharedImage& accumulated, const FloatImage& layer, BlendMode mode) {
    FloatImage& picture = pixels_mut(accumulated);
    if (!same_size(picture, layer)) return;
    blend_within(picture, layer, 0, 0, mode);
}

void blend_part_onto(SharedImage& accumulated, const FloatImage& layer, std::uint64_t x, std::uint64_t y,
                     BlendMode mode) {
    const FloatImage& below = *accumulated;
    if (!pictures::holds_rgba(below) || !pictures::holds_rgba(layer) || x > below.width ||
        layer.width > below.width - x || y > below.height || layer.height > below.height - y) {
        return;
    }
    if (layer.width == 0 || layer.height == 0) return;
    blend_within(pixels_mut(accumulated), layer, std::size_t(x), std::size_t(y), mode);
}

}  // namespace compositor
