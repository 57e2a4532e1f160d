#pragma once
// Stored lab (L, a, b each in 0..1) to sRGB-encoded colour and back, through XYZ with the
// D50 white.

#include "color_math.hpp"

namespace raster_core {

Rgb lab_to_srgb(const float* lab);
// Each stored value clamped to 0..1.
void srgb_to_lab(const Rgb& rgb, float* lab);

}  // namespace raster_core
