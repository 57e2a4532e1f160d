#pragma once
// The layer box in whole pixels and the remainder arithmetic of the repeating kernels.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "compositor/ops/distort.hpp"
#include "units.hpp"

namespace compositor {

struct WholeBox {
    std::int64_t x, y, width, height;
};

// The layer box in whole pixels, sides at least 1; the whole picture without content.
inline WholeBox whole_box(const EffectContext& context, std::size_t width, std::size_t height) {
    const LayerRect& b = context.bounds;
    if (!(b.width > 0 && b.height > 0)) {
        return {0, 0, std::max<std::int64_t>(std::int64_t(width), 1), std::max<std::int64_t>(std::int64_t(height), 1)};
    }
    const PixelBox box = layer_box(context, width, height);
    const auto whole = [](float v) { return std::int64_t(to_i32(std::round(v))); };
    return {whole(box.x), whole(box.y), std::max<std::int64_t>(whole(box.width), 1),
            std::max<std::int64_t>(whole(box.height), 1)};
}

// The remainder that is never negative.
inline std::int64_t wrap(std::int64_t a, std::int64_t n) {
    const std::int64_t r = a % n;
    return r < 0 ? r + n : r;
}

// floor(a ÷ n).
inline std::int64_t floor_div(std::int64_t a, std::int64_t n) { return (a - wrap(a, n)) / n; }

// The whole shift of the offset within the box, 0 to the side less 1, per axis.
inline std::array<std::int64_t, 2> offset_shift(const WholeBox& b, Point shift) {
    const auto whole = [](float v) { return platform::saturate_i64(std::round(v)); };
    return {wrap(whole(shift.x - (float(b.width) * 0.5f + float(b.x))), b.width),
            wrap(whole(shift.y - (0.5f * float(b.height) + float(b.y))), b.height)};
}

// The dizore tile's middle and half sides: the box's, its sides widened 1 to 5 times.
struct TileReach {
    float cx, cy, half_width, half_height;
};

inline TileReach tile_reach(const ops::DizoreTile& op, const WholeBox& b) {
    const float wf = clampf(op.width, ops::kRangeOf<&ops::DizoreTile::width>);
    const float hf = clampf(op.height, ops::kRangeOf<&ops::DizoreTile::height>);
    return {float(b.x) + float(b.width) * 0.5f, float(b.y) + float(b.height) * 0.5f, float(b.width) * wf * 0.5f,
            float(b.height) * hf * 0.5f};
}

}  // namespace compositor
