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
// source can reach are computed. Empty for an empty source, opacity ≤ 0 or a transform
// that folds the picture flat.
SharedImage warp_affine(const FloatImage& source, std::uint64_t width, std::uint64_t height, const Affine& forward,
                        float opacity);

// The 2 × 2 box average, ceil(w/2) × ceil(h/2); odd edges average the pixels they have.
FloatImage halve_image(const FloatImage& picture);

}  // namespace compositor
