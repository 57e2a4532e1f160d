#pragma once
// The engine's own forms of its calls that allocate by a caller's rectangle. They throw
// std::bad_alloc where the public calls give the memory error, so that work nested in
// one public call is guarded once, where it enters the engine.

#include <optional>
#include <vector>

#include "pictures/float_image.hpp"
#include "raster-core/fill.hpp"
#include "raster-core/mask_coverage.hpp"
#include "raster-core/tiled_region.hpp"

namespace raster_core::unguarded {

std::vector<TileCoord> tiles_in_rect(const PixelRect& rect);
pictures::FloatImage read_region(const TiledImage& image, const PixelRect& rect);
pictures::FloatImage render_fill(const raster_core::PsdFill& fill, const PixelRect& rect, std::size_t c,
                                 std::uint32_t width, std::uint32_t height);
std::optional<std::vector<float>> layer_mask_coverage(const raster_core::PsdLayer& layer, const PixelRect& rect);
std::vector<float> vector_mask_coverage(const raster_core::LayerVectorMask& mask, const PixelRect& rect);

}  // namespace raster_core::unguarded
