// The radial blur: 32 samples along the ray to the centre (zoom) or around it (spin).

#include <array>
#include <cmath>

#include "compositor/ops/distort.hpp"
#include "distort_params.hpp"
#include "units.hpp"
#include "warp_source.hpp"

namespace compositor::ops {

namespace {

constexpr int kSamples = 32;

}  // namespace

void RadialBlur::apply(FloatImage& picture, const EffectContext& context) const {
    const float reach = radial_reach(*this);
    if (!(reach > 0)) return;
    const Point c = px_point(center, context);
    // What each sample needs depends on its number only.
    std::array<float, kSamples> scale{}, sn{}, cs{};
    for (int j = 0; j < kSamples; ++j) {
        const float f = float(j) / 31;
        scale[j] = 1 - f * reach;
        const float a = (f - 0.5f) * reach;
        sn[j] = std::sin(a), cs[j] = std::cos(a);
    }
    warp_pixels(picture, [&](const WarpSource& source, float px, float py) {
        const float dx = px - c.x, dy = py - c.y;
        Sample acc{};
        for (int j = 0; j < kSamples; ++j) {
            const Sample s = zoom ? source.bilinear(dx * scale[j] + c.x, scale[j] * dy + c.y)
                                  : source.bilinear(dx * cs[j] + c.x - dy * sn[j], cs[j] * dy + (sn[j] * dx + c.y));
            for (int i = 0; i < 4; ++i) acc[i] += s[i];
        }
        for (float& v : acc) v /= kSamples;
        return acc;
    });
}

}  // namespace compositor::ops
