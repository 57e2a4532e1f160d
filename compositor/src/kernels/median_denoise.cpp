// Median and denoise: smoothing over a small window of a copy, edges held.

#include <algorithm>
#include <array>
#include <cmath>

#include "compositor/ops/refine.hpp"
#include "luma_snapshot.hpp"
#include "refine_params.hpp"
#include "units.hpp"

namespace compositor::ops {

void Median::apply(FloatImage& picture, const EffectContext& context) const {
    if (!(radius > 0)) return;
    const std::int64_t r = median_radius(radius, context.scale);
    // The window's entry count: 9 for r = 1, 25 for r = 2.
    const std::size_t n = std::size_t((2 * r + 1) * (2 * r + 1));
    const LumaSnapshot snap(picture);
    for_each_row(picture, [&](float* row, std::size_t y) {
        // There is room for a 5 × 5 window, so median_radius must not give more than 2.
        std::array<std::size_t, 25> window{};
        std::array<float, 25> l{};
        for (std::int64_t x = 0; x < snap.width; ++x) {
            std::size_t e = 0;
            for (std::int64_t j = -r; j <= r; ++j) {
                for (std::int64_t i = -r; i <= r; ++i, ++e) {
                    window[e] = snap.held(x + i, std::int64_t(y) + j);
                    l[e] = snap.luma[window[e]];
                }
            }
            // The entry with as many entries below it as above: ranks by brightness, ties
            // by list order.
            for (std::size_t a = 0; a < n; ++a) {
                // Counting equal entries earlier in the list as below gives every entry its own
                // rank, so with ordinary numbers exactly one has rank n / 2. In a window of 9 that
                // is the entry with 4 below it.
                const float la = l[a];
                std::size_t below = 0;
                for (std::size_t b = 0; b < n; ++b)
                    below += std::size_t(l[b] < la) | (std::size_t(l[b] == la) & std::size_t(b < a));
                if (below == n / 2) {
                    // The whole pixel is copied, alpha included, so the result is a pixel that was
                    // in the window and not a blend of channels.
                    std::copy_n(&snap.samples[window[a] * 4], 4, row + x * 4);
                    break;
                }
            }
        }
    });
}

void Denoise::apply(FloatImage& picture, const EffectContext&) const {
    if (!(amount > 0)) return;
    const float sr = denoise_reach(amount);
    // The divisor 2sr² of the brightness Gaussian: a neighbour whose luma differs by sr has its
    // weight multiplied by exp(-0.5), about 0.61. It must not be 0, as the weights divide by it.
    const float spread = (sr * 2) * sr;
    const LumaSnapshot snap(picture);
    for_each_row(picture, [&](float* row, std::size_t y) {
        for (std::int64_t x = 0; x < snap.width; ++x) {
            const float lc = snap.luma[snap.held(x, std::int64_t(y))];
            float sum[4] = {0, 0, 0, 0};
            float weights = 0;
            for (std::int64_t j = -2; j <= 2; ++j) {
                for (std::int64_t i = -2; i <= 2; ++i) {
                    const std::size_t at = snap.held(x + i, std::int64_t(y) + j);
                    const float dl = snap.luma[at] - lc;
                    // Weight falls with distance and with brightness difference, which is what
                    // holds the edges. The 4.5 is 2 × 1.5², so a corner of the window, at squared
                    // distance 8, weighs at most about 0.17.
                    const float w = std::exp(float(i * i + j * j) / -4.5f - dl * dl / spread);
                    const float* c = &snap.samples[at * 4];
                    for (int k = 0; k < 4; ++k) sum[k] += c[k] * w;
                    weights += w;
                }
            }
            // The centre pixel weighs exp(0) = 1, so the sum of weights cannot be 0.
            for (int k = 0; k < 4; ++k) row[x * 4 + k] = sum[k] / weights;
        }
    });
}

}  // namespace compositor::ops
