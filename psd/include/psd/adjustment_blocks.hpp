#pragma once
// An adjustment layer's settings as the tagged blocks that carry them in a layered file.

#include <vector>

#include "psd/layer_info_writer.hpp"
#include "raster-core/adjustment.hpp"

namespace psd {

// One block, or two for brightness/contrast ("brit" then "CgEd").
std::vector<ExtraBlock> adjustment_blocks(const raster_core::Adjustment& adjustment);

// To the nearest integer, halves away from zero; saturating, NaN gives 0.
std::int64_t nearest(double x);

}  // namespace psd
