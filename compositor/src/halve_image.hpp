#pragma once
// The halving step of the affine warp's strong minification and of fitting a picture
// to the device, and how many halvings each takes.

#include <cstdint>

#include "compositor/picture_view.hpp"
#include "compositor/shared_image.hpp"

namespace compositor {

// The 2 × 2 box average, ceil(w/2) × ceil(h/2); odd edges average the pixels they have. A
// picture whose samples do not match its size gives an empty one.
FloatImage halve_image(const PictureView& picture);

// The side of a halved picture: a side of 1 stays 1.
constexpr std::uint64_t halved_side(std::uint64_t n) { return n - n / 2; }

// The halvings before an affine warp of determinant `det`: while it shrinks areas below a
// quarter and both sides exceed 1. Each halving doubles the warp's scale, det times 4.
std::uint32_t warp_halvings(double det, std::uint64_t width, std::uint64_t height);

// The halvings that bring both sides to at most `most` (at least 1).
std::uint32_t fit_halvings(std::uint64_t width, std::uint64_t height, std::uint64_t most);

}  // namespace compositor
