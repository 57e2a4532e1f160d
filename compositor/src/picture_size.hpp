#pragma once
// Whether a picture's samples match its size, and the largest picture a step makes.

#include <cstddef>
#include <cstdint>

#include "compositor/shared_image.hpp"

namespace compositor {

// The largest picture a step makes: four channels of the largest composition side squared.
inline constexpr std::uint64_t kMostSamples = std::uint64_t{16384} * 16384 * 4;

// Whether width × height × channels samples stay within kMostSamples.
inline bool fits_sample_limit(std::uint64_t width, std::uint64_t height, std::uint64_t channels) {
    std::uint64_t n = 0;
    return !__builtin_mul_overflow(width, height, &n) && !__builtin_mul_overflow(n, channels, &n) &&
           n <= kMostSamples;
}

// The picture of no pixels that a step gives for a size beyond the limit.
inline SharedImage empty_picture(std::size_t channels) { return SharedImage(FloatImage{{}, 0, 0, channels}); }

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

}  // namespace compositor
