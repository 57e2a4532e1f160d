#pragma once
// Placing a finished layer picture on the composition through an affine transform.

#include <cstdint>

#include "compositor/shared_image.hpp"
#include "model/vector/geometry.hpp"

namespace compositor {

using model::vector::Affine;

// A new width × height picture holding the source (four channels) drawn through
// `forward` (source pixels to target pixels) and scaled by opacity. Strong minification
// halves the source first; whole-pixel moves copy exactly; only the rows and columns the
// source can reach are computed. Transparent for an empty source, opacity ≤ 0 or a transform
// that folds the picture flat; a picture of no pixels for a target beyond the largest
// picture (16384 × 16384 × 4 samples).
SharedImage warp_affine(const FloatImage& source, std::uint64_t width, std::uint64_t height, const Affine& forward,
                        float opacity);

}  // namespace compositor
