// Find edges: dark lines on white where the stored luminance changes.

#include <algorithm>
#include <cmath>

#include "compositor/ops/stylize.hpp"
#include "luma_snapshot.hpp"
#include "units.hpp"

namespace compositor::ops {

void FindEdges::apply(FloatImage& picture, const EffectContext&) const {
    const float k = clampf(amount, kRangeOf<&FindEdges::amount>) / 5 * 4;
    // Rows are rewritten in place while their neighbours are still being read, so the differences
    // come from a copy.
    const LumaSnapshot snap(picture);
    for_each_row(picture, [&](float* row, std::size_t yu) {
        const auto y = std::int64_t(yu);
        for (std::int64_t x = 0; x < snap.width; ++x) {
            // At the borders x - 1 and x + 1 lie outside the picture, so held must turn them into
            // a valid index.
            const float gx = snap.luma[snap.held(x + 1, y)] - snap.luma[snap.held(x - 1, y)];
            const float gy = snap.luma[snap.held(x, y + 1)] - snap.luma[snap.held(x, y - 1)];
            const float e = clamp01(1 - std::sqrt(gx * gx + gy * gy) * k);
            float* p = row + x * 4;
            // Multiplying by alpha keeps the grey premultiplied; alpha itself stays unchanged.
            p[0] = p[1] = p[2] = e * p[3];
        }
    });
}

}  // namespace compositor::ops
