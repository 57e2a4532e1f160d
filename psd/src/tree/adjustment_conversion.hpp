#pragma once
// Adjustment layers as the raster engine draws them.

#include <optional>

#include "psd/adjustment_settings.hpp"
#include "raster-core/adjustment.hpp"

namespace psd {

// SelectiveColor (type 1), HueRange (2) or ShadowsHighlights (3) from a "plaj" block of
// version 1; nothing when the block is of another form or too short.
std::optional<raster_core::Adjustment> plaj_adjustment(pictures::psd::Bytes data);

// A supported kind's settings as the raster engine's values; nothing for Unsupported.
std::optional<raster_core::Adjustment> to_raster_adjustment(const AdjustmentSettings& settings);

}  // namespace psd
