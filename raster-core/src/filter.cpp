/*
 * Applies one raster filter to a float picture and returns the result as a new picture of the same
 * size. The variant's alternative picks a blur along a line or an unsharp mask. The source is only
 * read, so workers can split the rows freely, each writing its own rows of the output.
 */
#include "raster-core/filter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/overloaded.hpp"
#include "platform/parallel_rows.hpp"
#include "raster-core/blur.hpp"
#include "saturating.hpp"

namespace raster_core {

using platform::parallel_rows;

namespace {

pictures::FloatImage directional_blur(const DirectionalBlur& f, const pictures::FloatImage& source) {
    const float d = limit(f.distance, 0.0f, 1000.0f);
    // At least one step, so the division by n below is never by zero. A distance of 2.5 gives n =
    // 3 and four samples.
    const int n = std::max(1, static_cast<int>(std::ceil(d)));
    const float theta = f.angle * 0.017453292f;
    const float c = std::cos(theta), s = std::sin(theta);
    const auto samples = static_cast<float>(n + 1);
    pictures::FloatImage out = pictures::new_float_image(source.width, source.height, source.channels, 0.0f);
    parallel_rows(source.height, [&](std::size_t first, std::size_t last) {
        std::vector<float> sample(source.channels);
        for (std::size_t y = first; y < last; ++y) {
            for (std::size_t x = 0; x < source.width; ++x) {
                float* to = out.pixel(x, y);
                for (int k = 0; k <= n; ++k) {
                    // Runs from -d/2 to d/2, which centres the blur on the pixel: d = 4 gives -2,
                    // -1, 0, 1, 2.
                    const float t = (static_cast<float>(k) / static_cast<float>(n) - 0.5f) * d;
                    sample_bilinear(source, static_cast<float>(x) + c * t, static_cast<float>(y) - s * t, sample);
                    for (std::size_t i = 0; i < source.channels; ++i) to[i] += sample[i] / samples;
                }
            }
        }
    });
    return out;
}

pictures::FloatImage unsharp_mask(const UnsharpMask& f, const pictures::FloatImage& source) {
    pictures::FloatImage out = source;
    // The last channel is taken as alpha and stays as copied; with fewer than two channels nothing
    // is left to sharpen.
    if (source.channels < 2) return out;
    pictures::FloatImage blurred = source;
    gaussian_blur(view(blurred), limit(f.radius, 0.0f, 1000.0f));
    const float amount = limit(f.amount, 0.0f, 1000.0f) / 100.0f;
    const float level = limit(f.threshold, 0.0f, 255.0f) / 255.0f;
    const std::size_t c = source.channels;
    parallel_rows(source.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first * source.width * c; i < last * source.width * c; i += c) {
            const float a = source.samples[i + c - 1];
            // The threshold is a share of the pixel's alpha: level 0.2 at alpha 0.5 needs a
            // difference of 0.1.
            const float t = std::max(a, 1e-6f) * level;
            for (std::size_t k = 0; k + 1 < c; ++k) {
                const float v = source.samples[i + k];
                const float diff = v - blurred.samples[i + k];
                // Negated so that a NaN difference is skipped too.
                if (!(std::fabs(diff) >= t)) continue;
                const float high = std::isnan(v) ? a : std::max(a, v);
                // An empty range (a negative bound) keeps the sample as it was.
                if (!(high >= 0)) continue;
                // Colour may not rise above alpha unless it already was: 0.4 with diff 0.1, amount
                // 2 and alpha 0.5 reaches 0.6 and is cut to 0.5.
                out.samples[i + k] = std::clamp(v + diff * amount, 0.0f, high);
            }
        }
    });
    return out;
}

}  // namespace

pictures::FloatImage apply_filter(const RasterFilter& filter, const pictures::FloatImage& source) {
    return std::visit(platform::Overloaded{
                          [&](const DirectionalBlur& f) { return directional_blur(f, source); },
                          [&](const UnsharpMask& f) { return unsharp_mask(f, source); },
                      },
                      filter);
}

}  // namespace raster_core
