/*
 * Checks that picture_to_rgb turns CMYK and Lab samples into plausible float RGB, leaves RGB
 * samples alone and respects the byte limit. Colours are compared with loose bounds, alpha with a
 * tight one.
 */
#include <vector>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "pictures/picture_to_rgb.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace pictures;

// std::get throws when the samples have another type, so this also asserts that the conversion
// produced floats.
std::vector<float> rgb_of(const DecodedPicture& p) { return std::get<std::vector<float>>(p.samples.samples); }

TEST(PictureToRgb, CmykAndLabBecomeVisibleRgb) {
    // Stored inverted: 255 everywhere is bare paper, 0 in black alone is full black ink.
    DecodedPicture cmyk{SampleBuffer{std::vector<std::uint8_t>{255, 255, 255, 255, 255, 255, 255, 255, 0, 128}}, 2, 1,
                        true, ColorSpaceKind::Cmyk};
    const auto placed = picture_to_rgb(std::move(cmyk), {}, default_picture_limits);
    ASSERT_THAT(placed, Succeeded());
    EXPECT_EQ(placed->model, ColorSpaceKind::Rgb);
    const auto s = rgb_of(*placed);
    // Ten input samples are two pixels of C, M, Y, K and alpha; the output has four per pixel, so
    // 2 × 4 = 8.
    ASSERT_EQ(s.size(), 8u);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(s[c], 1.0f, 0.01f) << "paper " << c;
    EXPECT_NEAR(s[3], 1.0f, 1e-6f);
    for (int c = 4; c < 7; ++c) EXPECT_LT(s[c], 0.3f) << "black ink " << c;
    // Alpha is only scaled to the 0 to 1 range; the inversion of the inks doesn't apply to it.
    EXPECT_NEAR(s[7], 128 / 255.0f, 1e-6f);

    // Lab: white, and a strong red (L 50, a +80).
    const float a80 = (80 + 128) / 255.0f, a0 = 128 / 255.0f;
    // L is stored as L / 100, a and b as (value + 128) / 255, so a +80 is 208 / 255, about 0.82,
    // and a neutral 0 is about 0.50.
    DecodedPicture lab{SampleBuffer{std::vector<float>{1, a0, a0, 0.5f, a80, a0}}, 2, 1, false, ColorSpaceKind::Lab};
    const auto placed_lab = picture_to_rgb(std::move(lab), {}, default_picture_limits);
    ASSERT_TRUE(placed_lab);
    const auto l = rgb_of(*placed_lab);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(l[c], 1.0f, 0.01f);
    EXPECT_GT(l[3], 0.7f);
    EXPECT_LT(l[4], 0.3f);
}

TEST(PictureToRgb, RgbStaysAndSizesAreChecked) {
    DecodedPicture rgb{SampleBuffer{std::vector<std::uint8_t>{1, 2, 3}}, 1, 1, false, ColorSpaceKind::Rgb};
    const auto same = picture_to_rgb(rgb, {}, default_picture_limits);
    ASSERT_TRUE(same);
    // Comparing the whole sample buffer also shows that 8-bit RGB isn't widened to float.
    EXPECT_EQ(same->samples, rgb.samples);

    PictureLimits small = default_picture_limits;
    // One pixel of three floats takes 12 bytes, one more than allowed. The 3 source bytes would
    // fit, so the limit must count the converted picture.
    small.max_bytes = 11;
    DecodedPicture lab{SampleBuffer{std::vector<std::uint8_t>{255, 128, 128}}, 1, 1, false, ColorSpaceKind::Lab};
    const auto refused = picture_to_rgb(std::move(lab), {}, small);
    ASSERT_THAT(refused, FailsWith("the image is too large: decoded pixels exceed the memory limit"));
}

}  // namespace
