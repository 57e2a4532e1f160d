#pragma once
// The colour model byte of pictures: the one colour management compares profiles by.

#include "color-core/color_space.hpp"

namespace pictures {

using color_space::color_channels;
using color_space::ColorSpaceKind;

}  // namespace pictures
