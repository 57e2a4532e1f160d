#pragma once
// A fill or gradient-stop colour in the document's colour model and channel conventions:
// 0..1 per channel, CMYK stored inverted (1 = no ink), Lab as L / 100 and
// (a + 128) / 255, (b + 128) / 255.

#include <vector>

#include "pictures/color_space.hpp"
#include "psd/descriptor_color.hpp"

namespace psd {

// Exactly as many values as the model has channels. Another colour model is converted
// through the standard profiles of the two models (never the document's embedded one);
// a conversion that fails gives zeros. Never fails.
std::vector<float> convert_fill_color(const DescriptorColor& color, pictures::ColorSpaceKind model);

}  // namespace psd
