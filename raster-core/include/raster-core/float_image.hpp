#pragma once
// Pictures of 32-bit float samples in memory, and pixel rectangles.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace raster {

// Samples interleaved per pixel, pixels row by row; when a picture has alpha it is the
// last channel. Rows are `width × channels` samples apart.
struct FloatImage {
    std::vector<float> samples;
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t channels = 0;

    std::size_t pixels() const { return width * height; }
    float* pixel(std::size_t x, std::size_t y) { return samples.data() + (y * width + x) * channels; }
    const float* pixel(std::size_t x, std::size_t y) const { return samples.data() + (y * width + x) * channels; }
    bool operator==(const FloatImage&) const = default;
};

// Half-open: [x0, x1) × [y0, y1); empty when x0 >= x1 or y0 >= y1.
struct PixelRect {
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    // 0 for an empty rectangle.
    std::size_t width() const { return empty() ? 0 : std::size_t(std::int64_t(x1) - x0); }
    std::size_t height() const { return empty() ? 0 : std::size_t(std::int64_t(y1) - y0); }
    bool contains(const PixelRect& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool operator==(const PixelRect&) const = default;
};

// Grown by `margin` on every side, saturating at the 32-bit limits; an empty rectangle
// stays as it is.
PixelRect grow_rect(const PixelRect& r, std::int32_t margin);

// Every sample holds `fill`. A size whose sample count does not fit in memory fails as
// an allocation does.
FloatImage new_float_image(std::size_t width, std::size_t height, std::size_t channels, float fill);

// The w × h pixels that start at (x, y) in `source`, with its channels; pixels beyond the
// source are 0.
FloatImage crop_float_image(const FloatImage& source, std::size_t x, std::size_t y, std::size_t w, std::size_t h);

// Colour channels multiplied by alpha (the last channel), and the reverse: a pixel whose
// alpha is 0 or less gets colour 0. Pictures of one channel are left alone.
void premultiply(FloatImage& image);
void unpremultiply(FloatImage& image);

}  // namespace raster
