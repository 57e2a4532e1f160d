#pragma once
// The block grids of mosaic and blur area, shared by the CPU kernel and the GPU pass.

#include <cstddef>
#include <cstdint>

#include "compositor/effect_context.hpp"
#include "compositor/ops/stylize.hpp"

namespace compositor {

struct PixelGrid {
    std::int64_t x0, y0, x1, y1;  // the pixels written, half-open
    std::int64_t ox, oy;  // the grid's origin
    std::int64_t cell;  // at least 1
};

// Blocks from the layer's corner over the whole picture; a cell below 2 changes nothing.
PixelGrid mosaic_grid(const ops::Mosaic& op, const EffectContext& context, std::size_t width, std::size_t height);

// Blocks from the area's corner over the area.
PixelGrid blur_area_grid(const ops::BlurArea& op, const EffectContext& context);

}  // namespace compositor
