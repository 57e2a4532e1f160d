// Mosaic and blur area: pixels replaced by the average of the grid block that holds them.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "compositor/ops/stylize.hpp"
#include "pixel_grid.hpp"
#include "rows.hpp"
#include "units.hpp"

namespace compositor {

namespace {

// Wide enough for grid arithmetic on any saturated origin and cell.
__extension__ using Wide = __int128;

// A run of pixels on one axis, end excluded, with the number of positions to sample in it.
struct Block {
    std::int64_t start, end, samples;
};

// The block that holds v on an axis of `length` pixels.
Block block(std::int64_t v, std::int64_t origin, std::int64_t cell, std::int64_t length) {
    const Wide c = std::max<std::int64_t>(cell, 1);
    const Wide d = Wide(v) - origin;
    // Division rounded down, as v may lie before the origin. For v = 3, origin 5 and cell 4, d is
    // -2 and b is -1, so the block is 1 to 5; plain division would give 0 and a block that misses
    // v.
    const Wide b = d >= 0 ? d / c : -((-d + c - 1) / c);
    const Wide start = std::max<Wide>(origin + b * c, 0);
    Wide end = std::min<Wide>(origin + (b + 1) * c, length);
    // A block holds at least one pixel, so samples is at least 1 and the divisions in pixelate
    // have no zero divisor.
    end = std::max(end, start + 1);
    // At most 16 samples per axis bound the work at 256 reads per pixel, however large the cell.
    return {std::int64_t(start), std::int64_t(end), std::int64_t(std::min<Wide>(end - start, 16))};
}

// A whole-pixel count: halves away from zero, at least 1, saturating.
std::int64_t cell_size(float length, double scale) {
    // The fmax below also turns a NaN into 1.
    const double c = std::round(static_cast<double>(length) * scale);
    return std::max<std::int64_t>(platform::saturate_i64(std::fmax(c, 1.0)), 1);
}

void pixelate(FloatImage& picture, PixelGrid g) {
    const auto w = std::int64_t(picture.width), h = std::int64_t(picture.height);
    // Only the region is cut to the picture. The grid's origin stays where it was, so blocks do
    // not shift when the area hangs over an edge.
    g.x0 = std::max<std::int64_t>(g.x0, 0), g.y0 = std::max<std::int64_t>(g.y0, 0);
    g.x1 = std::min(g.x1, w), g.y1 = std::min(g.y1, h);
    if (g.x0 >= g.x1 || g.y0 >= g.y1) return;
    // A block spans several rows, and these are being overwritten while others still read them, so
    // the averages come from a copy.
    const std::vector<float> snapshot = picture.samples;
    const auto at = [&](std::int64_t x, std::int64_t y) { return &snapshot[std::size_t(y * w + x) * 4]; };
    for_each_row(picture, [&](float* row, std::size_t yu) {
        const auto y = std::int64_t(yu);
        if (y < g.y0 || y >= g.y1) return;
        const Block by = block(y, g.oy, g.cell, h);
        for (std::int64_t x = g.x0; x < g.x1; ++x) {
            const Block bx = block(x, g.ox, g.cell, w);
            float sum[4] = {0, 0, 0, 0};
            for (std::int64_t j = 0; j < by.samples; ++j) {
                // Samples sit in the middle of equal parts of the block. With 16 pixels or fewer
                // this is start + j, each pixel once; with 40 pixels the offsets run from 1 to 38.
                const std::int64_t sy = by.start + ((2 * j + 1) * (by.end - by.start)) / (2 * by.samples);
                for (std::int64_t i = 0; i < bx.samples; ++i) {
                    const std::int64_t sx = bx.start + ((2 * i + 1) * (bx.end - bx.start)) / (2 * bx.samples);
                    const float* s = at(sx, sy);
                    for (int c = 0; c < 4; ++c) sum[c] += s[c];
                }
            }
            const float inv = 1 / static_cast<float>(bx.samples * by.samples);
            // All four channels are averaged alike, so the colour stays premultiplied by the
            // averaged alpha.
            for (int c = 0; c < 4; ++c) row[x * 4 + c] = sum[c] * inv;
        }
    });
}

}  // namespace

PixelGrid mosaic_grid(const ops::Mosaic& op, const EffectContext& context, std::size_t width, std::size_t height) {
    std::int64_t ox = 0, oy = 0;
    // Without layer bounds the grid starts at the picture's corner; otherwise it follows the layer
    // box, so the blocks move with the layer.
    if (context.bounds.width > 0 && context.bounds.height > 0) {
        const PixelBox box = layer_box(context, width, height);
        ox = platform::saturate_i64(std::round(box.x));
        oy = platform::saturate_i64(std::round(box.y));
    }
    return {0, 0, std::int64_t(width), std::int64_t(height), ox, oy, cell_size(op.size, context.scale)};
}

PixelGrid blur_area_grid(const ops::BlurArea& op, const EffectContext& context) {
    const Point centre = px_point(op.center, context);
    // Half the area's extent. A negative size becomes 0, which makes both edges equal, and
    // pixelate then returns without a change.
    const double ex = static_cast<double>(std::fmax(op.size.x, 0.0f)) * context.scale * 0.5;
    const double ey = static_cast<double>(std::fmax(op.size.y, 0.0f)) * context.scale * 0.5;
    const auto edge = [](double v) { return platform::saturate_i64(std::round(v)); };
    const std::int64_t x0 = edge(centre.x - ex), y0 = edge(centre.y - ey);
    // The area's top left corner is also the grid's origin, so the first block starts exactly
    // there.
    return {x0, y0, edge(centre.x + ex), edge(centre.y + ey), x0, y0, cell_size(op.block, context.scale)};
}

namespace ops {

void Mosaic::apply(FloatImage& picture, const EffectContext& context) const {
    const PixelGrid grid = mosaic_grid(*this, context, picture.width, picture.height);
    // A cell of one pixel would only average each pixel with itself, so the copy and the pass are
    // spared.
    if (grid.cell < 2) return;
    pixelate(picture, grid);
}

void BlurArea::apply(FloatImage& picture, const EffectContext& context) const {
    pixelate(picture, blur_area_grid(*this, context));
}

}  // namespace ops

}  // namespace compositor
