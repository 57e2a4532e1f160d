#pragma once
// The halving step of the affine warp's strong minification.

#include "compositor/shared_image.hpp"

namespace compositor {

// The 2 × 2 box average, ceil(w/2) × ceil(h/2); odd edges average the pixels they have. A
// picture whose samples do not match its size gives an empty one.
FloatImage halve_image(const FloatImage& picture);

}  // namespace compositor
