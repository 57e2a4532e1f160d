#pragma once
// Sampled kernels (odd length, centred) along one axis of a picture, edges repeated.
// Every sample is its weighted neighbours added in the kernel's order, so the result does
// not depend on how samples are grouped or split among workers.

#include <span>

#include "raster-core/blur.hpp"

namespace raster_core {

void kernel_rows(ImageView image, std::span<const float> kernel);
void kernel_columns(ImageView image, std::span<const float> kernel);

}  // namespace raster_core
