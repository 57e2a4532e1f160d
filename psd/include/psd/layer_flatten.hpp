#pragma once
// A layer tree as the bottom-first records of a layered file, with group markers around
// every group's children, channel sources and the blocks of what the tree knows beyond
// pixels.

#include <cstdint>
#include <span>

#include "psd/layer_info_writer.hpp"
#include "raster-core/layer_tree.hpp"

namespace psd {

// Appends the records of `layers`, which is `document.layers` or a group's children; only
// the document's own list bakes its unclipped adjustment layers into pixels.
PsdResult<void> flatten_psd_layers(const raster_core::PsdDocument& document,
                                   std::span<const raster_core::PsdLayer> layers, FlatLayers& out);

// The largest id in `layers` and their children, or `maximum` when that is larger.
std::uint32_t max_layer_id(std::span<const raster_core::PsdLayer> layers, std::uint32_t maximum);

}  // namespace psd
