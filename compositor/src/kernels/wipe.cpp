// The wipe: a layer taken away as its completion goes from 0 to 1.

#include <bit>
#include <cmath>

#include "compositor/effect_params.hpp"
#include "compositor/ops/reveal.hpp"
#include "hash.hpp"
#include "rows.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

// The kept fraction of the pixel whose centre is (px, py); 1 or more, or NaN, keeps it whole.
float kept(const WipeParams& w, float px, float py) {
    switch (to_u32(w.mode)) {
        case 0: {
            // The pixel's distance from the anchor along the direction, shifted by a and divided
            // by b. Only the lower end is cut here, since the caller ignores 1 and above.
            const float k = ((py - w.anchor_y) * w.direction_y + (px - w.anchor_x) * w.direction_x - w.a) / w.b;
            return k < 0 ? 0 : k;
        }
        case 1: {
            const float dx = px - w.anchor_x, dy = py - w.anchor_y;
            // With y pointing down, atan2(dx, −dy) is 0 straight up and grows clockwise.
            const float deg = std::atan2(dx, -dy) * 57.29578f - w.a;
            float rel = std::fmod(deg, 360.0f);
            // fmod keeps the sign of its dividend, so negative angles are lifted into the one turn
            // that completion sweeps.
            if (rel < 0) rel += 360;
            // Pixels per degree at this distance from the anchor, about 1 at a radius of 57.3. It
            // turns the angular gap into pixels, giving an edge one pixel wide at larger radii.
            const float arc = std::fmax(std::sqrt(dy * dy + dx * dx), 1.0f) * 3.1415927f / 180;
            const float k = (rel - w.completion * 360) * arc + 0.5f;
            return k < 0 ? 0 : k;
        }
        default: {
            const std::int32_t i = to_i32(std::floor((px - w.anchor_x) / w.a));
            const std::int32_t j = to_i32(std::floor((py - w.anchor_y) / w.a));
            // Pixels of one block share i and j, so they hash alike and the block vanishes as a
            // whole.
            return w.completion > hash01(std::uint32_t(i), std::uint32_t(j), std::bit_cast<std::uint32_t>(w.b)) ? 0 : 1;
        }
    }
}

}  // namespace

void Wipe::apply(FloatImage& picture, const EffectContext& context) const {
    if (!(clampf(completion, kRangeOf<&Wipe::completion>) > 0)) return;
    const WipeParams w = wipe_params(*this, context, picture.width, picture.height);
    const std::size_t width = picture.width;
    for_each_row(picture, [&](float* row, std::size_t y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (std::size_t x = 0; x < width; ++x) {
            float* p = row + x * 4;
            // Completion 1 bypasses the ramps because the 0.5 in the radial one would leave a
            // faint seam just before the full turn.
            const float k = w.completion >= 1 ? 0 : kept(w, static_cast<float>(x) + 0.5f, py);
            // NaN fails this test and keeps the pixel. Otherwise alpha and colour shrink together,
            // as premultiplied samples require.
            if (k < 1) {
                for (int c = 0; c < 4; ++c) p[c] *= k;
            }
        }
    });
}

}  // namespace compositor::ops
