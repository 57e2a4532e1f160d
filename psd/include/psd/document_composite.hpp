#pragma once
// The layer tree composited into pictures for the writer: the merged picture of the whole
// document, and the visible result of a top-level adjustment layer.

#include <cstddef>

#include "psd/psd_error.hpp"
#include "raster-core/layer_tree.hpp"

namespace psd {

// A new picture of the document's store and format, straight colour plus alpha. Tiles are
// composited in parallel and stored in tile order on the calling thread.
PsdResult<raster_core::TiledImage> composite_psd_document(const raster_core::PsdDocument& document);

// The adjustment of `layer`, at position `index` of the top-level list, applied to the
// layers below it, with the layer's masks as alpha.
PsdResult<raster_core::TiledImage> bake_adjustment_layer(const raster_core::PsdDocument& document, std::size_t index,
                                                         const raster_core::PsdLayer& layer);

}  // namespace psd
