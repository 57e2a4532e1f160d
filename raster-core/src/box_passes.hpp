#pragma once
// Chains of box blurs along one axis of a picture, each chain run line by line while the
// line is in cache. Boxes along rows and along columns commute, so a blur of both is the
// row chain followed by the column chain.

#include <cstdint>
#include <span>

#include "raster-core/blur.hpp"

namespace raster_core {

// Each row becomes its running means over 2r + 1 pixels for the radii in turn.
void box_rows(ImageView image, std::span<const std::uint32_t> radii);
// The same along the columns.
void box_columns(ImageView image, std::span<const std::uint32_t> radii);

}  // namespace raster_core
