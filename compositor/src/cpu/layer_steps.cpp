/*
 * Combines float RGBA pictures pixel by pixel: it pads a layer, scales it by a matte, mixes an
 * adjusted picture with the one below, and blends a layer or a flat colour onto an accumulated
 * picture. Both blends meet in blend_within, which picks the blend path once per call instead of
 * once per pixel. Input that does not fit is not reported: the target stays as it was, and
 * composite_layer hands back the picture below.
 */
#include <algorithm>
#include <cmath>

#include "blend_pixel.hpp"
#include "color_steps.hpp"
#include "compositor/cpu_steps.hpp"
#include "compositor/layer_effects.hpp"
#include "rows.hpp"
#include "sample_pool.hpp"
#include "whole_pixel_move.hpp"

namespace compositor {

namespace {

// Checks the channels as well as the sides, because the loops that rely on it step four floats per
// pixel.
bool same_size(const FloatImage& a, const FloatImage& b) {
    return a.width == b.width && a.height == b.height && pictures::holds_rgba(a) && pictures::holds_rgba(b);
}

// Runs fn(target pixel, source pixel, x, y) over two pictures of one size.
template <class Fn>
void for_pixel_pairs(FloatImage& target, const FloatImage& source, const Fn& fn) {
    const float* from = source.samples.data();
    const std::size_t width = target.width;
    for_each_row(target, [&](float* row, std::size_t y) {
        // The source is indexed with the target's width, so callers must make sure beforehand that
        // the source has at least as many samples as the target.
        const float* in = from + y * width * 4;
        for (std::size_t x = 0; x < width; ++x) fn(row + x * 4, in + x * 4, x, y);
    });
}

// The luma modes read the colour as stored, without dividing by alpha: a pixel of (0.25, 0.25,
// 0.25, 0.5) gives about 0.25 for Luma, 0.75 for LumaInverted and 0.5 for Alpha.
float matte_factor(const float* m, MatteMode mode) {
    switch (mode) {
        case MatteMode::Alpha: return m[3];
        case MatteMode::AlphaInverted: return 1 - m[3];
        case MatteMode::Luma: return luma709(m[0], m[1], m[2]);
        case MatteMode::LumaInverted: return 1 - luma709(m[0], m[1], m[2]);
    }
    return 0;
}

// The pixels blended onto a picture: `step` samples apart along a row and `row_step`
// between rows; both 0 for one colour everywhere.
struct BlendSource {
    const float* first;
    std::size_t step, row_step, width, height;
};

// Keeps a bare pointer into the layer's samples, so the layer must stay alive and unresized until
// the blend is done.
BlendSource source_of(const FloatImage& layer) {
    return {layer.samples.data(), 4, layer.width * 4, layer.width, layer.height};
}

// Blends the source onto the picture's pixels from (ox, oy) on; the source lies within it.
template <BlendPath P>
void blend_pixels(FloatImage& picture, const BlendSource& source, std::size_t ox, std::size_t oy, BlendMode mode) {
    const std::size_t width = source.width, stride = picture.width * 4;
    if (width == 0) return;
    float* const to = picture.samples.data() + oy * stride + ox * 4;
    parallel_rows(source.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            float* row = to + y * stride;
            const float* in = source.first + y * source.row_step;
            for (std::size_t x = 0; x < width; ++x) {
                // The position passed on is the one in the picture, not in the source, so a result
                // that depends on position does not shift with the source's corner.
                blend_pixel<P>(row + x * 4, in + x * source.step, mode, x + ox, y + oy);
            }
        }
    });
}

void blend_within(FloatImage& picture, const BlendSource& source, std::size_t ox, std::size_t oy, BlendMode mode) {
    switch (blend_path(mode)) {
        case BlendPath::Over: return blend_pixels<BlendPath::Over>(picture, source, ox, oy, mode);
        case BlendPath::Dissolve: return blend_pixels<BlendPath::Dissolve>(picture, source, ox, oy, mode);
        case BlendPath::Formula: return blend_pixels<BlendPath::Formula>(picture, source, ox, oy, mode);
    }
}

}  // namespace

SharedImage pad_image(const PictureView& picture, std::uint64_t n) {
    n = std::min(n, padding_limit(picture.width, picture.height));
    // The shift equals the margin on each side: 100×50 padded by 10 becomes 120×70 with the
    // picture starting at (10, 10) and clear pixels around it. The limit above may lower n first.
    const double shift = double(n);
    return SharedImage(moved_by_whole_pixels(picture, picture.width + 2 * n, picture.height + 2 * n, shift, shift, 1));
}

void apply_matte(SharedImage& layer, const FloatImage& matte, MatteMode mode) {
    FloatImage& picture = pixels_mut(layer);
    if (!same_size(picture, matte)) return;
    for_pixel_pairs(picture, matte, [&](float* p, const float* m, std::size_t, std::size_t) {
        // The clamp keeps a matte brighter than 1 from amplifying the layer and an inverted one
        // from going negative. Colour is scaled along with alpha because the pixels are
        // premultiplied.
        const float v = clamp01(matte_factor(m, mode));
        for (int c = 0; c < 4; ++c) p[c] *= v;
    });
}

SharedImage composite_layer(const FloatImage& below, const FloatImage& adjusted, const FloatImage* coverage,
                            float opacity) {
    if (!pictures::holds_rgba(below) || adjusted.samples.size() != below.samples.size()) return SharedImage(below);
    // The samples start out unset, which is fine only because the loop below writes all four
    // channels of every pixel.
    FloatImage out = unfilled_image(below.width, below.height, 4);
    const float* under = below.samples.data();
    const std::size_t width = below.width;
    for_pixel_pairs(out, adjusted, [&](float* o, const float* a, std::size_t x, std::size_t y) {
        const float* b = under + (y * width + x) * 4;
        float k = 1;
        if (coverage != nullptr) {
            const std::size_t cc = coverage->channels;
            // Reads the last channel, so a one-channel mask and the alpha of an RGBA picture both
            // serve. A position past the end of the samples counts as 0, which keeps the picture
            // below.
            const std::size_t i = (y * coverage->width + x) * cc + (cc - 1);
            k = cc > 0 && i < coverage->samples.size() ? coverage->samples[i] : 0.0f;
        }
        k = k * opacity;
        // A straight mix on all four channels, alpha included: below 0.2, adjusted 0.6 and k 0.5
        // give 0.4.
        for (int c = 0; c < 4; ++c) o[c] = (a[c] - b[c]) * k + b[c];
    });
    return SharedImage(std::move(out));
}

void blend_onto(SharedImage& accumulated, const FloatImage& layer, BlendMode mode) {
    FloatImage& picture = pixels_mut(accumulated);
    if (!same_size(picture, layer)) return;
    blend_within(picture, source_of(layer), 0, 0, mode);
}

void blend_color_onto(SharedImage& accumulated, const PixelBounds& at, Rgba color, BlendMode mode) {
    const FloatImage& below = *accumulated;
    // The rectangle is not clipped: one that is empty or reaches past the picture draws nothing at
    // all. This also keeps the unsigned differences below from wrapping.
    if (!pictures::holds_rgba(below) || at.x0 >= at.x1 || at.y0 >= at.y1 || at.x1 > below.width ||
        at.y1 > below.height) {
        return;
    }
    const float pixel[4] = {color.r, color.g, color.b, color.a};
    // With both steps 0, each target pixel reads the same four floats, so no picture of the colour
    // has to be made.
    blend_within(pixels_mut(accumulated), {pixel, 0, 0, at.x1 - at.x0, at.y1 - at.y0}, at.x0, at.y0, mode);
}

}  // namespace compositor
