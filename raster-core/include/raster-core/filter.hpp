#pragma once
// The directional blur and unsharp-mask sharpen that the CPU effect kernels run, on
// premultiplied pictures of any channel count whose last channel is alpha.

#include <variant>

#include "pictures/float_image.hpp"

namespace raster_core {

// Samples spread evenly over a segment of `distance` pixels (at most 1000) centred on each
// pixel, at `angle` degrees counter-clockwise on screen.
struct DirectionalBlur {
    float angle = 0;
    float distance = 0;
};

// `amount` percent (at most 1000) of the difference from a Gaussian blur of sigma
// `radius` (at most 1000) is added where it reaches `threshold` levels of 0..255.
struct UnsharpMask {
    float amount = 0;
    float radius = 0;
    float threshold = 0;
};

using RasterFilter = std::variant<DirectionalBlur, UnsharpMask>;

// A new picture of the source's size and channels; rows are computed in parallel.
pictures::FloatImage apply_filter(const RasterFilter& filter, const pictures::FloatImage& source);

}  // namespace raster_core
