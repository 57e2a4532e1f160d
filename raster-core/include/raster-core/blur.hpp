#pragma once
// Separable blurs over rows of interleaved float samples, for pictures of any channel
// count. Edges repeat: a position outside the picture takes the nearest edge pixel. Rows,
// and strips of columns, are computed in parallel on the worker pool; the result does not
// depend on the split.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "pictures/float_image.hpp"

namespace raster_core {

// Rows of `width` pixels of `channels` samples, `stride` samples from one row to the next.
struct ImageView {
    float* data = nullptr;
    std::size_t width = 0, height = 0, channels = 0, stride = 0;

    float* row(std::size_t y) const { return data + y * stride; }
};

inline ImageView view(pictures::FloatImage& image) {
    return {image.samples.data(), image.width, image.height, image.channels, image.width * image.channels};
}

// Box blur of radius r along rows and then columns; nothing for r = 0.
void box_blur(ImageView image, std::uint32_t radius);
// Nothing below sigma 0.3; a sampled kernel of 2·ceil(3σ) + 1 weights up to sigma 8;
// above, three box blurs of nearly the same spread.
void gaussian_blur(ImageView image, float sigma);
// The radii of the three box blurs that stand in for a Gaussian above sigma 8.
std::array<std::uint32_t, 3> gaussian_box_radii(float sigma);

// The bilinear mix of the four pixels around (x, y), clamped into the picture; zeros for
// an empty picture. `out` has the picture's channels.
void sample_bilinear(const pictures::FloatImage& image, float x, float y, std::span<float> out);

}  // namespace raster_core
