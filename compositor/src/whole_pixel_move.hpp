#pragma once
// A picture moved by whole pixels into a frame of its own size, for the affine warp's
// plain translations and for padding.

#include <cstddef>

#include "compositor/picture_view.hpp"
#include "compositor/shared_image.hpp"

namespace compositor {

// A width × height picture of the source's channels: the source moved by whole pixels
// (dx, dy) and scaled by opacity, each row a copy, and what no source pixel reaches cleared.
FloatImage moved_by_whole_pixels(const PictureView& src, std::size_t width, std::size_t height, double dx, double dy,
                                 float opacity);

}  // namespace compositor
