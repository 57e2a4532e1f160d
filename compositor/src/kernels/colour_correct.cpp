// Colour correction, levels, curves and fill: per-pixel work on straight colour.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "color-core/srgb_span.hpp"
#include "color_steps.hpp"
#include "colour_correction.hpp"
#include "compositor/ops/colour.hpp"
#include "raster-core/adjust.hpp"
#include "rows.hpp"

namespace compositor {

namespace {

// The corrections' formulas hold only within their rows' ranges: the contrast factor has a
// pole near 111 and inverts beyond it, gamma 0 is an infinite power and large exposures
// overflow.
template <auto Member>
float clamped(const ops::ColorCorrect& p) {
    return clampf(p.*Member, ops::kRangeOf<Member>);
}

float percent(float v) { return v / 100; }

}  // namespace

Correction correction(const ops::ColorCorrect& p) {
    Correction k{};
    const float e = std::exp2(clamped<&ops::ColorCorrect::exposure>(p));
    const float t = percent(clamped<&ops::ColorCorrect::temperature>(p)) * 0.25f;
    const float u = percent(clamped<&ops::ColorCorrect::tint>(p)) * 0.25f;
    k.gain[0] = (1 + t) * e, k.gain[1] = (1 - u) * e, k.gain[2] = (1 - t) * e;
    const float contrast = clamped<&ops::ColorCorrect::contrast>(p);
    k.contrast = contrast >= 0 ? 1 / (contrast * -0.9f / 100 + 1) : contrast / 100 + 1;
    k.brightness = percent(clamped<&ops::ColorCorrect::brightness>(p)) * 0.5f;
    k.saturation = percent(clamped<&ops::ColorCorrect::saturation>(p)) + 1;
    k.inverse_gamma = 1 / clamped<&ops::ColorCorrect::gamma>(p);
    k.turns = p.hue != 0;
    if (k.turns) {
        const float theta = p.hue * kDegrees, sn = std::sin(theta), cs = std::cos(theta);
        const float m[3][3] = {
            {(0.2126f + 0.7874f * cs) - 0.2126f * sn, (0.7152f - 0.7152f * cs) - 0.7152f * sn,
             (0.0722f - 0.0722f * cs) + 0.9278f * sn},
            {(0.2126f - 0.2126f * cs) + 0.143f * sn, (0.7152f + 0.2848f * cs) + 0.14f * sn,
             (0.0722f - 0.0722f * cs) - 0.283f * sn},
            {(0.2126f - 0.2126f * cs) - 0.7874f * sn, (0.7152f - 0.7152f * cs) + 0.7152f * sn,
             (0.0722f + 0.9278f * cs) + 0.0722f * sn},
        };
        std::copy(&m[0][0], &m[0][0] + 9, &k.hue[0][0]);
    }
    return k;
}

namespace ops {

namespace {

// The curves run over the colour of up to kRun pixels at a time, gathered three floats a
// pixel, so that they work on four channels at once.
constexpr std::size_t kRun = 64;
using Channels = std::array<float, kRun * 3>;

// Calls fn(pixels, count, channels) for each run of every row.
template <class Fn>
void for_each_run(FloatImage& picture, const Fn& fn) {
    const std::size_t width = picture.width;
    for_each_row(picture, [&](float* row, std::size_t) {
        Channels channels;
        for (std::size_t x = 0; x < width; x += kRun) fn(row + x * 4, std::min(kRun, width - x), channels);
    });
}

std::span<float> colour_of(Channels& channels, std::size_t count) { return {channels.data(), count * 3}; }

// Straight colour, scaled by `gain`, encoded; pixels without alpha give 0.
void encode_straight(const float* pixels, std::size_t count, const float* gain, Channels& v) {
    for (std::size_t i = 0; i < count; ++i) {
        const float* p = pixels + i * 4;
        const float a = p[3];
        for (int c = 0; c < 3; ++c) {
            const float x = p[c] / a * gain[c];
            v[i * 3 + c] = a > 0 && x > 0 ? x : 0.0f;  // NaN too gives 0
        }
    }
    color_core::srgb_encode_span(colour_of(v, count));
}

void grade(float* v, const Correction& k) {
    for (int c = 0; c < 3; ++c) {
        float x = clampf((v[c] - 0.5f) * k.contrast + 0.5f + k.brightness, 0.0f, kBrightest);
        if (k.inverse_gamma != 1) x = std::fmin(std::pow(x, k.inverse_gamma), kBrightest);
        v[c] = x;
    }
    const float l = luma709(v[0], v[1], v[2]);
    for (int c = 0; c < 3; ++c) v[c] = (v[c] - l) * k.saturation + l;
    if (k.turns) {
        const Colour3 c{v[0], v[1], v[2]};
        for (int r = 0; r < 3; ++r) v[r] = (k.hue[r][0] * c[0] + k.hue[r][1] * c[1]) + k.hue[r][2] * c[2];
    }
    for (int c = 0; c < 3; ++c) v[c] = clampf(v[c], 0.0f, kBrightest);
}

void correct(float* pixels, std::size_t count, const Correction& k, Channels& v) {
    encode_straight(pixels, count, k.gain, v);
    for (std::size_t i = 0; i < count; ++i) grade(&v[i * 3], k);
    color_core::srgb_decode_span(colour_of(v, count));
    for (std::size_t i = 0; i < count; ++i) {
        float* p = pixels + i * 4;
        const float a = p[3];
        if (!(a > 0)) continue;
        for (int c = 0; c < 3; ++c) p[c] = std::min(v[i * 3 + c], kBrightest) * a;  // never NaN here
    }
}

// Levels and curves map encoded straight colour through the raster engine's tables; the
// conversions on either side run over rows in parallel. Colour above 1 is kept on the way
// in and out.
void adjust_encoded(FloatImage& picture, const raster_core::Adjustment& adjustment) {
    const float unit[3] = {1, 1, 1};
    for_each_run(picture, [&](float* pixels, std::size_t count, Channels& v) {
        encode_straight(pixels, count, unit, v);
        for (std::size_t i = 0; i < count; ++i) std::copy_n(&v[i * 3], 3, pixels + i * 4);
    });
    raster_core::apply_adjustment(adjustment, picture, raster_core::ColorMode::Rgb);
    for_each_run(picture, [](float* pixels, std::size_t count, Channels& v) {
        for (std::size_t i = 0; i < count; ++i) std::copy_n(pixels + i * 4, 3, &v[i * 3]);
        color_core::srgb_decode_span(colour_of(v, count));
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < 3; ++c) pixels[i * 4 + c] = v[i * 3 + c] * pixels[i * 4 + 3];
        }
    });
}

}  // namespace

void ColorCorrect::apply(FloatImage& picture, const EffectContext&) const {
    const Correction k = correction(*this);
    for_each_run(picture, [&](float* pixels, std::size_t count, Channels& v) { correct(pixels, count, k, v); });
}

raster_core::Adjustment Levels::adjustment() const {
    return raster_core::adjust::Levels{{{input_black, input_white, gamma, output_black, output_white}}};
}

void Levels::apply(FloatImage& picture, const EffectContext&) const { adjust_encoded(picture, adjustment()); }

raster_core::Adjustment Curves::adjustment() const {
    const CurvePoints identity{{0, 0}, {1, 1}};
    return raster_core::adjust::Curves{
        {master, red.value_or(identity), green.value_or(identity), blue.value_or(identity)}};
}

void Curves::apply(FloatImage& picture, const EffectContext&) const { adjust_encoded(picture, adjustment()); }

void Fill::apply(FloatImage& picture, const EffectContext&) const {
    const float ca = color.a;
    if (!(ca > 0) || !(opacity > 0)) return;
    const float f[3] = {color.r / ca, color.g / ca, color.b / ca};
    const float m = opacity * ca;
    for_each_pixel(picture, [&](float* p, std::size_t, std::size_t) {
        for (int c = 0; c < 3; ++c) p[c] = p[c] + (f[c] * p[3] - p[c]) * m;
    });
}

}  // namespace ops

}  // namespace compositor
