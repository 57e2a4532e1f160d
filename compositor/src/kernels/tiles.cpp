// Offset and dizore tile: whole-pixel repeats of the layer box, copied without
// interpolation.

#include <array>
#include <cmath>
#include <vector>

#include "compositor/ops/distort.hpp"
#include "rows.hpp"
#include "units.hpp"
#include "whole_box.hpp"

namespace compositor::ops {

namespace {

// Every pixel (x, y) becomes the source pixel that from(x, y) names, transparent where it
// names none or one outside the picture.
template <class From>
void copy_from(FloatImage& picture, const From& from) {
    // A pixel may be read after its place has been overwritten, so the reads go to a copy.
    const std::vector<float> source = picture.samples;
    const auto w = std::int64_t(picture.width), h = std::int64_t(picture.height);
    for_each_row(picture, [&](float* row, std::size_t yu) {
        const auto y = std::int64_t(yu);
        for (std::int64_t x = 0; x < w; ++x) {
            std::int64_t sx = 0, sy = 0;
            float* p = row + x * 4;
            // The call must come first, since it fills sx and sy. When it returns false they are
            // not looked at.
            if (from(x, y, sx, sy) && sx >= 0 && sy >= 0 && sx < w && sy < h) {
                std::copy_n(&source[std::size_t(sy * w + sx) * 4], 4, p);
            } else {
                std::fill_n(p, 4, 0.0f);
            }
        }
    });
}

}  // namespace

void Offset::apply(FloatImage& picture, const EffectContext& context) const {
    const WholeBox b = whole_box(context, picture.width, picture.height);
    const std::array<std::int64_t, 2> d = offset_shift(b, px_point(shift, context));
    copy_from(picture, [&](std::int64_t x, std::int64_t y, std::int64_t& sx, std::int64_t& sy) {
        // Pixels outside the box stay where they are. This test also means wrap() is reached only
        // with a width and height above 0.
        if (x < b.x || x >= b.x + b.width || y < b.y || y >= b.y + b.height) {
            sx = x, sy = y;
            return true;
        }
        // Wraps within the box, so what leaves one side comes in at the other. With b.x = 10,
        // width 100 and d[0] = 30, x = 95 gives 85 + 30 = 115, wrapped to 15, and reads column 25.
        sx = b.x + wrap(x - b.x + d[0], b.width);
        sy = b.y + wrap(y - b.y + d[1], b.height);
        return true;
    });
}

std::uint64_t DizoreTile::margin(const EffectContext& context) const {
    const double wf = clampf(width, kRangeOf<&DizoreTile::width>), hf = clampf(height, kRangeOf<&DizoreTile::height>);
    // The growth is split between two sides: a width factor of 3 on bounds 200 wide adds 200 on
    // the left and on the right. The larger of the two directions serves for both.
    const double reach = std::fmax((wf - 1) * 0.5 * context.bounds.width, (hf - 1) * 0.5 * context.bounds.height);
    return to_count(std::ceil(reach * context.scale));
}

void DizoreTile::apply(FloatImage& picture, const EffectContext& context) const {
    const WholeBox b = whole_box(context, picture.width, picture.height);
    const TileReach reach = tile_reach(*this, b);
    const auto tile = [&](std::int64_t v, std::int64_t origin, std::int64_t side) {
        const std::int64_t r = v - origin;
        std::int64_t i = wrap(r, side);
        // Odd repeats run backwards so that edges meet their own reflection. With side 4 and
        // origin 0, v = 5 lies in repeat 1 at place 1 and reads 2. floor_div puts v = -1 in repeat
        // -1, which is odd, where plain division would give 0.
        if (mirror && wrap(floor_div(r, side), 2) == 1) i = side - 1 - i;
        return origin + i;
    };
    copy_from(picture, [&](std::int64_t x, std::int64_t y, std::int64_t& sx, std::int64_t& sy) {
        // Measured from the pixel's centre. Beyond the reach the result is transparent, which also
        // trims the layer itself when the reach is smaller than the box.
        if (std::fabs(float(x) + 0.5f - reach.cx) > reach.half_width ||
            std::fabs(float(y) + 0.5f - reach.cy) > reach.half_height)
            return false;
        sx = tile(x, b.x, b.width);
        sy = tile(y, b.y, b.height);
        return true;
    });
}

}  // namespace compositor::ops
