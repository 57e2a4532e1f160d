#pragma once
// Pictures the size of a layered document's canvas, made a tile at a time, and the step
// that applies a top-level adjustment layer to one tile of the picture below it.

#include <functional>
#include <vector>

#include "platform/expected.hpp"
#include "psd/psd_error.hpp"
#include "raster-core/layer_tree.hpp"
#include "raster-core/pixel_rect.hpp"
#include "raster-core/raster_error.hpp"

namespace psd {

// The canvas, from (0, 0).
raster_core::PixelRect canvas_rect(const raster_core::PsdDocument& document);

// The square of tile `at`.
raster_core::PixelRect tile_rect(raster_core::TileCoord at);

using TileSamples = tl::expected<std::vector<float>, raster_core::RasterError>;
using TileSamplesAt = std::function<TileSamples(raster_core::TileCoord)>;

// A new picture of the document's store and colour model in `kind`, with alpha, holding
// every canvas tile's samples from `samples_at`. Tiles are made a batch at a time on
// every core and stored in tile order on the calling thread, so that only one batch of
// pixels is held however large the canvas.
PsdResult<raster_core::TiledImage> tiled_picture(const raster_core::PsdDocument& document, pictures::SampleKind kind,
                                                 const TileSamplesAt& samples_at);

// The adjustment applied to one tile of `backdrop` (straight colour, in the document's
// channels), the layer's masks as alpha: premultiplied samples of the tile.
TileSamples adjusted_tile(const raster_core::PsdDocument& document, const raster_core::PsdLayer& layer,
                          const raster_core::content::Adjustment& adjustment, const raster_core::TiledImage& backdrop,
                          raster_core::TileCoord at);

}  // namespace psd
