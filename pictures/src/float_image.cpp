/*
 * Allocates, crops and alpha-scales pictures of interleaved float samples. Cropping builds a new
 * picture, while the two alpha functions work in place and take the last channel of each pixel as
 * alpha.
 */
#include "pictures/float_image.hpp"

#include <algorithm>
#include <limits>
#include <new>

#include "platform/huge_pages.hpp"

namespace pictures {

namespace {

// Each product is checked by division before it is formed, so it cannot wrap round to a small
// count. The limit is in floats, which keeps the byte size within range too; a zero dimension
// gives 0.
std::size_t sample_count(std::size_t width, std::size_t height, std::size_t channels) {
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max() / sizeof(float);
    if (width != 0 && height > kMax / width) throw std::bad_alloc();
    const std::size_t pixels = width * height;
    if (channels != 0 && pixels > kMax / channels) throw std::bad_alloc();
    return pixels * channels;
}

}  // namespace

FloatImage new_float_image(std::size_t width, std::size_t height, std::size_t channels, float fill) {
    return FloatImage{platform::filled_vector(sample_count(width, height, channels), fill), width, height, channels};
}

FloatImage crop_float_image(const FloatImage& source, std::size_t x, std::size_t y, std::size_t w, std::size_t h) {
    FloatImage out = new_float_image(w, h, source.channels, 0.0f);
    // Past this test the subtractions below cannot wrap. Parts outside the source stay 0: with a
    // source 10 wide, x = 8 and w = 5, two columns are copied and three stay zero.
    if (x >= source.width || y >= source.height) return out;
    const std::size_t copy_w = std::min(w, source.width - x);
    const std::size_t copy_h = std::min(h, source.height - y);
    for (std::size_t r = 0; r < copy_h; ++r) {
        const float* from = source.pixel(x, y + r);
        std::copy(from, from + copy_w * source.channels, out.pixel(0, r));
    }
    return out;
}

void premultiply(FloatImage& image) {
    const std::size_t c = image.channels;
    // One channel leaves no colour to scale, and zero channels would keep the loop below from
    // advancing.
    if (c < 2) return;
    for (std::size_t i = 0; i + c <= image.samples.size(); i += c) {
        const float a = image.samples[i + c - 1];
        for (std::size_t k = 0; k + 1 < c; ++k) image.samples[i + k] *= a;
    }
}

void unpremultiply(FloatImage& image) {
    const std::size_t c = image.channels;
    if (c < 2) return;
    for (std::size_t i = 0; i + c <= image.samples.size(); i += c) {
        const float a = image.samples[i + c - 1];
        const float inv = a > 0 ? 1.0f / a : 0.0f;
        // Where alpha is zero, negative or NaN the colour becomes 0, so colour lost by
        // premultiplying with zero alpha does not come back.
        for (std::size_t k = 0; k + 1 < c; ++k) image.samples[i + k] = a > 0 ? image.samples[i + k] * inv : 0.0f;
    }
}

}  // namespace pictures
