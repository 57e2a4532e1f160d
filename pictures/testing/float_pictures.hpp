/*
 * Builds small four-channel float pictures for tests and compares pictures by one pixel, by every
 * sample within a tolerance, or bit for bit. The builders fill samples in red, green, blue, alpha
 * order, and `varied` draws its pattern through `painted` from the position alone, so it is the
 * same on each run. The tolerance checks report to the running gtest test, while `same_bits` only
 * returns its answer.
 */
#pragma once
// Small float pictures that tests build, and the checks they compare them with.

#include <cstddef>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "pictures/float_image.hpp"

namespace pictures::testing {

struct Px {
    float r = 0, g = 0, b = 0, a = 0;
};

// Every pixel the same.
inline FloatImage solid(std::size_t width, std::size_t height, Px p) {
    FloatImage image = pictures::new_float_image(width, height, 4, 0.0f);
    for (std::size_t i = 0; i < width * height; ++i) {
        image.samples[i * 4] = p.r, image.samples[i * 4 + 1] = p.g;
        image.samples[i * 4 + 2] = p.b, image.samples[i * 4 + 3] = p.a;
    }
    return image;
}

// Pixel (x, y) from a function.
inline FloatImage painted(std::size_t width, std::size_t height, const std::function<Px(std::size_t, std::size_t)>& f) {
    FloatImage image = pictures::new_float_image(width, height, 4, 0.0f);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const Px p = f(x, y);
            float* s = image.pixel(x, y);
            s[0] = p.r, s[1] = p.g, s[2] = p.b, s[3] = p.a;
        }
    }
    return image;
}

// Premultiplied, varied colour and coverage, some pixels transparent.
inline FloatImage varied(std::size_t width, std::size_t height) {
    return painted(width, height, [](std::size_t x, std::size_t y) {
        // Mixes the position into 0 to 996 so that neighbours differ. Pixel (0, 1) gives 104729 %
        // 997 = 44, hence alpha 44/99, red 5/12 of that, green 2/6 and blue 0.
        const std::size_t h = (x * 7919 + y * 104729) % 997;
        // Multiples of 5 are fully transparent; the others run from 1/99 up to 1.
        const float a = h % 5 == 0 ? 0.0f : float(h % 100) / 99.0f;
        return Px{a * float(h % 13) / 12, a * float(h % 7) / 6, a * float(h % 11) / 10, a};
    });
}

inline Px at(const FloatImage& image, std::size_t x, std::size_t y) {
    const float* s = image.pixel(x, y);
    return {s[0], s[1], s[2], s[3]};
}

inline void expect_px(const FloatImage& image, std::size_t x, std::size_t y, Px want, float tolerance = 1e-5f) {
    const Px got = at(image, x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "red at " << x << ", " << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "green at " << x << ", " << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "blue at " << x << ", " << y;
    EXPECT_NEAR(got.a, want.a, tolerance) << "alpha at " << x << ", " << y;
}

inline void expect_near_pictures(const FloatImage& got, const FloatImage& want, float tolerance) {
    // These stop only this function, not the test that called it. Sizes are compared first so that
    // the loop cannot index past the end of `want`.
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    ASSERT_EQ(got.samples.size(), want.samples.size());
    for (std::size_t i = 0; i < got.samples.size(); ++i) {
        ASSERT_NEAR(got.samples[i], want.samples[i], tolerance)
            << "sample " << i << " of " << got.width << " x " << got.height;
    }
}

// Bits of every sample, NaN included.
inline bool same_bits(const FloatImage& a, const FloatImage& b) {
    // Unlike ==, this tells 0.0 from -0.0 and accepts equal NaN bits. The empty case is kept from
    // memcmp, which must not be given a null pointer even for zero bytes.
    return a.width == b.width && a.height == b.height && a.channels == b.channels &&
           a.samples.size() == b.samples.size() &&
           (a.samples.empty() ||
            std::memcmp(a.samples.data(), b.samples.data(), a.samples.size() * sizeof(float)) == 0);
}

}  // namespace pictures::testing
