/*
 * Applies colour adjustments to float pixels, through lookup tables where each channel can be
 * mapped on its own and through RGB arithmetic otherwise. An adjustment is prepared once for a
 * colour model, and the prepared form is then read for every pixel, from several threads at once.
 * Whole regions enter premultiplied with a margin around them and leave cropped and
 * unpremultiplied. Shadows/highlights in gray and RGB takes a separate route, because each pixel
 * there also depends on a blurred neighbourhood.
 */
#include "raster-core/adjust.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "box_passes.hpp"
#include "color_math.hpp"
#include "curve_spline.hpp"
#include "lab_rgb.hpp"
#include "platform/overloaded.hpp"
#include "platform/parallel_rows.hpp"
#include "raster-core/blur.hpp"
#include "saturating.hpp"
#include "shadows_highlights.hpp"

namespace raster_core {

namespace {

using namespace adjust;

// 4096 intervals need 4097 entries, so that an interpolating read always has a right-hand
// neighbour.
constexpr std::size_t kTableSize = 4097;

// Entry i holds f(i / 4096); the last entry f(1).
template <class F>
AdjustTable make_table(const F& f) {
    AdjustTable t(kTableSize);
    for (std::size_t i = 0; i + 1 < kTableSize; ++i) t[i] = f(std::ldexp(static_cast<float>(i), -12));
    t[kTableSize - 1] = f(1.0f);
    return t;
}

float lookup(const AdjustTable& t, float v) {
    const float p = limit(v, 0.0f, 1.0f) * 4096.0f;
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(p), 4095);
    return t[i] + (t[i + 1] - t[i]) * (p - static_cast<float>(i));
}

AdjustTable levels_table(const LevelsRecord& r) {
    return make_table([&](float x) {
        // The 1e-6 floor avoids a division by zero, and turns the ramp into a step at input_black
        // when white is not above black. With black 0.2, white 0.6 and gamma 2, x = 0.3 becomes
        // 0.25 here and 0.5 after the power.
        float v = std::clamp((x - r.input_black) / std::max(r.input_white - r.input_black, 1e-6f), 0.0f, 1.0f);
        if (std::fabs(r.gamma - 1.0f) > 1e-6f) v = std::pow(v, 1.0f / std::clamp(r.gamma, 0.01f, 10.0f));
        return r.output_black + v * (r.output_white - r.output_black);
    });
}

AdjustTable curve_table(std::span<const CurvePoint> points) {
    const CurveSpline spline(points);
    return make_table([&](float x) { return static_cast<float>(spline.value(x)); });
}

// Record 0 feeds the master table and record k + 1 channel k. A channel whose record is missing or
// default gets no table, which spares its lookup.
void prepare_levels(const Levels& a, PreparedAdjustment& p) {
    p.master = levels_table(a.records.empty() ? LevelsRecord{} : a.records[0]);
    for (std::size_t k = 0; k < p.channels.size(); ++k) {
        if (k + 1 < a.records.size() && a.records[k + 1] != LevelsRecord{})
            p.channels[k] = levels_table(a.records[k + 1]);
    }
}

void prepare_curves(const Curves& a, PreparedAdjustment& p) {
    static constexpr CurvePoint kIdentity[] = {{0, 0}, {1, 1}};
    p.master = a.curves.empty() ? curve_table(kIdentity) : curve_table(a.curves[0]);
    for (std::size_t k = 0; k < p.channels.size(); ++k) {
        // A channel curve of fewer than two points counts as absent.
        if (k + 1 < a.curves.size() && a.curves[k + 1].size() > 1) p.channels[k] = curve_table(a.curves[k + 1]);
    }
}

}  // namespace

// The result keeps a pointer to `adjustment`, which must therefore outlive it. The channel list is
// sized before the visit because the levels and curves steps loop over its size.
PreparedAdjustment prepare_adjustment(const Adjustment& adjustment, ColorMode mode) {
    PreparedAdjustment p;
    p.adjustment = &adjustment;
    p.channels.resize(color_channels(mode));
    std::visit(platform::Overloaded{
                   [&](const Levels& a) {
                       prepare_levels(a, p);
                       // In Lab the master table changes channel 0 only, leaving the two colour
                       // axes alone.
                       p.master_on_all = mode != ColorMode::Lab;
                   },
                   [&](const Curves& a) {
                       prepare_curves(a, p);
                       p.master_on_all = mode != ColorMode::Lab;
                   },
                   [&](const Invert&) { p.master = make_table([](float x) { return 1 - x; }); },
                   [&](const Posterize& a) {
                       // At least two levels keep h at 1 or more, so the division is defined. Four
                       // levels give h = 3, and 0.4 becomes round(1.2) / 3 = 1/3.
                       const float h = static_cast<float>(std::clamp<std::uint32_t>(a.levels, 2, 255) - 1);
                       p.master = make_table([&](float x) { return std::round(x * h) / h; });
                   },
                   [&](const auto&) {
                       // No master table is set here, which sends `adjust_pixel` to the RGB
                       // arithmetic. Only CMYK needs a table, for its fourth channel, made by
                       // adjusting a grey of each value.
                       if (mode != ColorMode::Cmyk) return;
                       p.black = make_table([&](float x) {
                           Rgb grey{x, x, x};
                           adjust_rgb(adjustment, grey);
                           return lum(grey);
                       });
                   },
               },
               adjustment);
    return p;
}

// Works in place on the colour channels; an alpha sample after them is not touched.
void adjust_pixel(const PreparedAdjustment& p, float* colours, ColorMode mode) {
    const std::size_t c = color_channels(mode);
    if (p.master) {
        for (std::size_t k = 0; k < c; ++k) {
            // The channel's own table comes first and the master maps its result; swapping them
            // would change the picture.
            if (p.channels[k]) colours[k] = lookup(*p.channels[k], colours[k]);
            if (k == 0 || p.master_on_all) colours[k] = lookup(*p.master, colours[k]);
        }
        return;
    }
    const Adjustment& a = *p.adjustment;
    switch (mode) {
        case ColorMode::Gray: {
            Rgb grey{colours[0], colours[0], colours[0]};
            adjust_rgb(a, grey);
            colours[0] = lum(grey);
            return;
        }
        case ColorMode::Lab: {
            Rgb rgb = lab_to_srgb(colours);
            adjust_rgb(a, rgb);
            srgb_to_lab(rgb, colours);
            return;
        }
        default: {
            Rgb rgb{colours[0], colours[1], colours[2]};
            adjust_rgb(a, rgb);
            std::copy(rgb.begin(), rgb.end(), colours);
            if (c > 3 && p.black) colours[3] = lookup(*p.black, colours[3]);
            return;
        }
    }
}

void apply_adjustment(const Adjustment& adjustment, pictures::FloatImage& image, ColorMode mode) {
    const std::size_t n = image.channels;
    // An image with too few channels for the mode is left unchanged, since the pixel code would
    // read past each pixel.
    if (n == 0 || n < color_channels(mode)) return;
    const PreparedAdjustment prepared = prepare_adjustment(adjustment, mode);
    // Rows of whole pixels; each pixel on its own, so the split changes nothing.
    const std::size_t count = image.samples.size() / n, row = std::max<std::size_t>(image.width, 1);
    // A partial last row counts as a row: 10 pixels at width 4 make 3 rows, and the last stops at
    // pixel 10, not 12.
    platform::parallel_rows(count / row + (count % row != 0), [&](std::size_t first, std::size_t last) {
        const std::size_t end = std::min(last * row, count);
        for (std::size_t i = first * row; i < end; ++i) adjust_pixel(prepared, &image.samples[i * n], mode);
    });
}

std::int32_t adjustment_margin(const Adjustment& adjustment) {
    return std::holds_alternative<ShadowsHighlights>(adjustment) ? kShadowsHighlightsMargin : 0;
}

// `source` must already carry `adjustment_margin` pixels on each side; one no larger than both
// margins gives an empty result.
pictures::FloatImage adjust_region(const Adjustment& adjustment, const pictures::FloatImage& source, ColorMode mode) {
    const auto m = static_cast<std::size_t>(adjustment_margin(adjustment));
    const std::size_t w = source.width > 2 * m ? source.width - 2 * m : 0;
    const std::size_t h = source.height > 2 * m ? source.height - 2 * m : 0;
    pictures::FloatImage out = pictures::crop_float_image(source, m, m, w, h);
    pictures::unpremultiply(out);
    const auto* sh = std::get_if<ShadowsHighlights>(&adjustment);
    // Shadows/highlights in CMYK or Lab is applied pixel by pixel, without the blur.
    if (!sh || (mode != ColorMode::Gray && mode != ColorMode::Rgb)) {
        apply_adjustment(adjustment, out, mode);
        return out;
    }
    const std::size_t c = color_channels(mode);
    if (out.channels < c) return out;
    // The blur runs on the premultiplied samples with their margin, so transparent pixels add no
    // colour and border pixels see their real neighbours. Cropping and unpremultiplying must come
    // after it.
    pictures::FloatImage blurred = source;
    // Three boxes along each axis, each line boxed three times while it is in cache.
    constexpr std::array<std::uint32_t, 3> radii{29, 29, 30};
    box_rows(view(blurred), radii);
    box_columns(view(blurred), radii);
    blurred = pictures::crop_float_image(blurred, m, m, w, h);
    pictures::unpremultiply(blurred);
    // Both pictures were cropped alike, so one index finds a pixel and its surroundings.
    for (std::size_t i = 0; i < out.pixels(); ++i) {
        const float* around = &blurred.samples[i * out.channels];
        const float weight = mode == ColorMode::Gray ? around[0] : lum(around);
        shadows_highlights_pixel(*sh, weight, &out.samples[i * out.channels], c);
    }
    return out;
}

}  // namespace raster_core
