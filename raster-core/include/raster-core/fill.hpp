#pragma once
// The pixels of a fill layer for one rectangle of the canvas.

#include <cstddef>
#include <cstdint>

#include "pictures/float_image.hpp"
#include "platform/expected.hpp"
#include "raster-core/layer_tree.hpp"
#include "raster-core/pixel_rect.hpp"
#include "raster-core/raster_error.hpp"

namespace raster_core {

// Straight colour (c colour channels) and alpha for `rect` in canvas pixels. Gradients
// are laid out over a width × height area from the canvas origin; their stops may come
// in any order (they are sorted by position, stably). A pattern repeats from the canvas
// origin. An empty rectangle gives an empty picture; the memory error when the picture
// cannot be allocated.
tl::expected<pictures::FloatImage, RasterError> render_fill(const raster_core::PsdFill& fill, const PixelRect& rect,
                                                            std::size_t c, std::uint32_t width, std::uint32_t height);

}  // namespace raster_core
