#pragma once
// Pictures of 32-bit float samples in memory: the one picture record that the raster
// engine, the frame description and the compositor all work on.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictures {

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

// The most samples a working picture holds: four channels of the largest side, 16384,
// squared.
inline constexpr std::uint64_t kMostSamples = std::uint64_t{16384} * 16384 * 4;

// Whether width × height × channels samples stay within kMostSamples.
inline bool fits_sample_limit(std::uint64_t width, std::uint64_t height, std::uint64_t channels) {
    std::uint64_t n = 0;
    return !__builtin_mul_overflow(width, height, &n) && !__builtin_mul_overflow(n, channels, &n) && n <= kMostSamples;
}

// Whether `count` samples are exactly width × height pixels of `channels`.
inline bool holds_samples(std::size_t count, std::size_t width, std::size_t height, std::size_t channels) {
    std::size_t n = 0;
    return !__builtin_mul_overflow(width, height, &n) && !__builtin_mul_overflow(n, channels, &n) && n == count;
}

// Whether the samples are exactly width × height pixels of its channel count.
inline bool holds_samples(const FloatImage& picture) {
    return holds_samples(picture.samples.size(), picture.width, picture.height, picture.channels);
}

// Whether the samples are exactly width × height four-channel pixels.
inline bool holds_rgba(const FloatImage& picture) { return picture.channels == 4 && holds_samples(picture); }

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

}  // namespace pictures
