// The paint generators: ramp, four corners, noise and checkers over the layer's coverage.

#include <bit>
#include <cmath>

#include "compositor/effect_params.hpp"
#include "compositor/ops/generate.hpp"
#include "noise.hpp"
#include "straight_looks.hpp"

namespace compositor::ops {

namespace {

// The row's fourth value is not used.
Colour3 colour(const ParamRow& row) { return {row[0], row[1], row[2]}; }

Colour3 mix(const Colour3& a, const Colour3& b, float t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

// The look's straight colour at the pixel centre (x, y).
Colour3 look_at(std::size_t look, const std::vector<ParamRow>& rows, float x, float y) {
    const float ox = rows[0][1], oy = rows[0][2];
    switch (look) {
        case 0: {
            const float sx = rows[2][0], sy = rows[2][1];
            const float vx = rows[2][2] - sx, vy = rows[2][3] - sy;
            // The floor avoids a division by zero when both ends of the ramp coincide.
            const float len2 = std::fmax(vx * vx + vy * vy, 0.000001f);
            // Either form is 0 at the start and 1 at the end. From (0, 0) to (100, 0), the point
            // (30, 40) gives 50 / 100 = 0.5 in the radial form and 3000 / 10000 = 0.3 in the
            // linear one.
            const float t = rows[0][3] != 0 ? std::sqrt(((y - sy) * (y - sy) + (x - sx) * (x - sx)) / len2)
                                            : ((y - sy) * vy + (x - sx) * vx) / len2;
            return mix(colour(rows[3]), colour(rows[4]), clamp01(t));
        }
        case 1: {
            const ParamRow& box = rows[1];
            // Each axis is eased before the corners are mixed, first along x for both edges and
            // then along y between them.
            const float u = smooth01(clamp01((x - box[0]) / box[2])), v = smooth01(clamp01((y - box[1]) / box[3]));
            return mix(mix(colour(rows[2]), colour(rows[3]), u), mix(colour(rows[4]), colour(rows[5]), u), v);
        }
        case 2: {
            const float cell = rows[2][0];
            // The seed travels as a bit pattern in a float slot; converting the float's value
            // instead of its bits would give another seed.
            const float n = fractal(std::bit_cast<std::uint32_t>(rows[3][1]), to_u32(rows[2][3]), (x - ox) / cell,
                                    (y - oy) / cell, rows[3][0]);
            // Contrast turns about 0.5 and the offset comes after: noise 0.6 with contrast 2 and
            // offset 0.1 gives 0.8.
            const float g = clamp01((n - 0.5f) * rows[2][1] + 0.5f + rows[2][2]);
            return {g, g, g};
        }
        default: {
            const float cell = rows[2][0];
            // Floor keeps cells equal in size across the origin: -5 with cell 10 falls in cell -1,
            // not 0. The 64-bit type keeps i + j from overflowing, and the parity test also holds
            // for negative sums.
            const std::int64_t i = to_i32(std::floor((x - ox) / cell)), j = to_i32(std::floor((y - oy) / cell));
            return colour(rows[((i + j) & 1) == 0 ? 3 : 4]);
        }
    }
}

}  // namespace

void Paint::apply(FloatImage& picture, const EffectContext& context) const {
    const std::vector<ParamRow> rows = paint_params(*this, context, picture.width, picture.height);
    // The variant's index selects the case in look_at, so the order of its alternatives must match
    // the case numbers and the row layout of paint_params.
    const std::size_t kind = look.index();
    straight_look(picture, [&](Colour3& c, std::size_t x, std::size_t y) {
        c = look_at(kind, rows, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    });
}

}  // namespace compositor::ops
