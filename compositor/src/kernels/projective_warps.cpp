// Corner pin and reposition: the whole picture through one projective map.

#include <algorithm>

#include "compositor/effect_params.hpp"
#include "compositor/ops/distort.hpp"
#include "warp_source.hpp"

namespace compositor::ops {

namespace {

// Both effects come down to rows of numbers that project() applies to the picture. The first three
// entries of the first three rows take a result position to a source position, by way of a
// division by w. The spare fourth column carries the opacity in row 0 and, in row 1, a flag whose
// zero clears the picture.
void project(FloatImage& picture, const MapRows& m) {
    if (m[1][3] == 0) {
        std::fill(picture.samples.begin(), picture.samples.end(), 0.0f);
        return;
    }
    const float opacity = m[0][3];
    warp_pixels(picture, [&](const WarpSource& source, float x, float y) -> Sample {
        const float w = (m[2][1] * y + m[2][0] * x) + m[2][2];
        // At w = 0 the map runs off to infinity and below it the picture would reappear flipped,
        // so those pixels, and NaN, come out transparent.
        if (!(w > 0.000001f)) return {};
        const float sx = (m[0][0] * x + m[0][1] * y + m[0][2]) / w;
        const float sy = (m[1][0] * x + m[1][1] * y + m[1][2]) / w;
        Sample s = source.bilinear(sx, sy);
        for (float& v : s) v *= opacity;
        return s;
    });
}

}  // namespace

void CornerPin::apply(FloatImage& picture, const EffectContext& context) const {
    project(picture, corner_pin_params(*this, context, picture.width, picture.height));
}

void Reposition::apply(FloatImage& picture, const EffectContext& context) const {
    project(picture, reposition_params(*this, context));
}

}  // namespace compositor::ops
