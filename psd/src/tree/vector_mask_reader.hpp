#pragma once
// A layer's vector mask from its "vmsk" (else "vsms") block.

#include <optional>
#include <vector>

#include "pictures/psd/psd_file.hpp"
#include "raster-core/layer_tree.hpp"

namespace psd {

// Knots are fractions of the canvas, scaled to canvas pixels. Nothing when the layer has
// no block or it cannot be read (more than 100000 knots included).
std::optional<raster_core::LayerVectorMask> read_vector_mask(const std::vector<pictures::psd::TaggedBlock>& blocks,
                                                             std::uint32_t width, std::uint32_t height);

}  // namespace psd
