#pragma once
// Pictures of one colour.

#include <cstdint>

#include "compositor/op_values.hpp"
#include "compositor/shared_image.hpp"

namespace compositor {

// A four-channel picture whose every pixel is `color` (linear, premultiplied). A colour
// that is zero in every component (−0 included) fills with +0. Callers keep sizes within
// 16384 × 16384; larger ones fail as an allocation does.
SharedImage new_filled_image(std::uint64_t width, std::uint64_t height, Rgba color);

// Takes back a picture its holder is done with, so that the next picture of its size
// reuses the memory.
void recycle_picture(FloatImage picture) noexcept;

}  // namespace compositor
