#pragma once
// The colour model of raster-engine pictures: the pictures library's colour model byte.

#include "pictures/color_space.hpp"

namespace raster_core {

using ColorMode = pictures::ColorSpaceKind;
using pictures::color_channels;

}  // namespace raster_core
