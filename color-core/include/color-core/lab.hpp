#pragma once
// CIE Lab against the D50 white, in single precision.

#include <array>

#include "color-core/profile.hpp"

namespace color_core {

using Lab = std::array<float, 3>;  // L 0 to 100, a and b as they are

Xyz lab_to_xyz(const Lab& lab);
Lab xyz_to_lab(const Xyz& xyz);

}  // namespace color_core
