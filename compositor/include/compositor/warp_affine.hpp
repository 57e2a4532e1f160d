#pragma once
// Placing a finished layer picture on the composition through an affine transform.

#include <cstdint>

#include "compositor/picture_view.hpp"
#include "compositor/shared_image.hpp"
#include "model/vector/geometry.hpp"

namespace compositor {

using model::vector::Affine;

// The target pixels [x0, x1) × [y0, y1) that a source of sw × sh pixels reaches through
// `forward`, with one pixel to spare on each side; nothing is drawn outside them.
struct PixelBounds {
    std::uint64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
PixelBounds warp_bounds(const Affine& forward, double sw, double sh, std::uint64_t width, std::uint64_t height);

// A new width × height picture holding the source (four channels, read in place) drawn
// through `forward` (source pixels to target pixels) and scaled by opacity. Strong
// minification halves the source first; whole-pixel moves copy exactly; only the rows and
// columns the source can reach are computed. Transparent for an empty source, opacity ≤ 0
// or a transform that folds the picture flat; a picture of no pixels for a target beyond
// the largest picture (16384 × 16384 × 4 samples).
SharedImage warp_affine(const PictureView& source, std::uint64_t width, std::uint64_t height, const Affine& forward,
                        float opacity);

// The same warp kept to the pixels it can reach: a picture whose top-left pixel is the
// target pixel (x, y), every target pixel outside it being transparent. No pixels where
// warp_affine gives a transparent or empty picture.
struct WarpPart {
    SharedImage image;
    std::uint64_t x = 0, y = 0;
};
WarpPart warp_affine_part(const PictureView& source, std::uint64_t width, std::uint64_t height, const Affine& forward,
                          float opacity);

}  // namespace compositor
