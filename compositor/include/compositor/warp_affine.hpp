#pragma once
// Placing a finished layer picture on the composition through an affine transform.

#include <cstdint>
#include <optional>

#include "compositor/picture_view.hpp"
#include "compositor/shared_image.hpp"
#include "model/layer.hpp"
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

// Lays the warp of the source straight onto the accumulated picture in the blend mode,
// computing only the pixels it can reach: what blending warp_affine's picture of the
// accumulated size onto it gives, bit for bit. The accumulated picture becomes private to
// its handle.
void warp_blend_onto(SharedImage& accumulated, const PictureView& source, const Affine& forward, float opacity,
                     model::BlendMode mode);

// The target pixels that a source of sw × sh pixels covers when `forward` only moves it by
// whole pixels, where the warp copies it unfiltered (empty bounds when it misses the
// target, as for a target beyond the largest picture); none for any other transform.
std::optional<PixelBounds> whole_pixel_cover(std::uint64_t sw, std::uint64_t sh, std::uint64_t width,
                                             std::uint64_t height, const Affine& forward);

}  // namespace compositor
