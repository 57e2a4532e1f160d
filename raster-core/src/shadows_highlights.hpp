#pragma once
// The shadows/highlights formula on n colour channels, weighed by a luminance.

#include <cstddef>

#include "raster-core/adjustment.hpp"

namespace raster_core {

void shadows_highlights_pixel(const adjust::ShadowsHighlights& a, float weight, float* colours, std::size_t n);

}  // namespace raster_core
