/*
 * Checks the blurring and sharpening kernels on small pictures whose right answer is known
 * beforehand. Constant pictures show edge handling, a single lit pixel shows reach and weights,
 * and a varied picture serves for bit-exact comparisons. Each case runs an operation through the
 * shared helper, which works on its own copy, so one source picture can serve many cases.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "compositor/effect_op.hpp"
#include "kernel_pictures.hpp"
#include "raster-core/blur.hpp"

namespace compositor {
namespace {

using namespace ops;
using testing::applied;
using testing::plain_context;

// A transparent picture but for one opaque white pixel.
FloatImage impulse(std::size_t width, std::size_t height, std::size_t x, std::size_t y) {
    FloatImage image = pictures::new_float_image(width, height, 4, 0.0f);
    // Alpha is set along with colour, so the alpha channel alone shows how the kernel spreads.
    std::fill_n(image.pixel(x, y), 4, 1.0f);
    return image;
}

TEST(BlurKernels, ParametersThatLeaveNothingToDo) {
    const FloatImage picture = testing::varied(9, 7);
    // Lengths are judged after scaling: 0.1 at scale 2.9 is a blur of 0.29 pixels, and 0.2 at
    // scale 2.4 a box of 0.48, which rounds to no pixels. Negative and NaN radii also mean no
    // work. The result must match bit for bit, so a pass with nearly no effect would fail.
    const struct {
        EffectOp op;
        double scale;
    } cases[] = {
        {Blur{0.2f}, 1},
        {Blur{0.1f}, 2.9},
        {Blur{-1}, 1},
        {Blur{NAN}, 1},
        {DirectionalBlur{0, 0.49f}, 1},
        {DirectionalBlur{0, -3}, 1},
        {DirectionalBlur{0, 0.3f}, 1.6},
        {Sharpen{0, 2}, 1},
        {Sharpen{-1, 2}, 1},
        {Sharpen{1, 0.2f}, 1},
        {Sharpen{1, 0.14f}, 2},
        {BoxBlur{0.4f}, 1},
        {BoxBlur{-2}, 1},
        {BoxBlur{0.2f}, 2.4},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(testing::same_bits(applied(c.op, picture, plain_context(9, 7, c.scale)), picture))
            << effect_kernel(c.op).name() << " at scale " << c.scale;
    }
}

TEST(BlurKernels, HugeRadiiAverageTheWholePicture) {
    const FloatImage picture = testing::varied(9, 7);
    // 1e19 is past the largest 64-bit signed integer, about 9.2e18, and infinity has no integer
    // value, so a radius has to be bounded before it becomes a pixel count.
    for (const float radius : {1e19f, 3e38f, INFINITY}) {
        const FloatImage out = applied(Blur{radius}, picture, plain_context(9, 7));
        for (const float v : out.samples) ASSERT_TRUE(std::isfinite(v)) << radius;
        testing::expect_near_pictures(out, applied(Blur{1e6f}, picture, plain_context(9, 7)), 1e-5f);
    }
}

TEST(BlurKernels, AConstantPictureStaysConstantEdgesIncluded) {
    const testing::Px colour{0.3f, 0.2f, 0.1f, 0.6f};
    const FloatImage picture = testing::solid(9, 7, colour);
    // Several reaches exceed the 9 x 7 picture. A kernel that took outside pixels as transparent
    // would darken the border here; sharpening must find no difference to amplify.
    const EffectOp cases[] = {Blur{2},       Blur{12},   DirectionalBlur{30, 5}, DirectionalBlur{90, 40}, Sharpen{1, 2},
                              BoxBlur{2.5f}, BoxBlur{30}};
    for (const EffectOp& op : cases) {
        const FloatImage out = applied(op, picture, plain_context(9, 7));
        for (std::size_t y = 0; y < 7; ++y) {
            for (std::size_t x = 0; x < 9; ++x) testing::expect_px(out, x, y, colour, 1e-5f);
        }
    }
}

TEST(BlurKernels, BlurIsTheGaussianOfTheRadiusInPixels) {
    const FloatImage picture = testing::varied(31, 19);
    for (const float sigma : {3.0f, 9.0f}) {
        FloatImage reference = picture;
        raster_core::gaussian_blur(raster_core::view(reference), sigma);
        // The radius is halved and the scale is 2, so 1.5 × 2 = 3 and 4.5 × 2 = 9 pixels must
        // equal the raster engine's own blur exactly.
        EXPECT_TRUE(testing::same_bits(applied(Blur{sigma / 2}, picture, plain_context(31, 19, 2)), reference))
            << sigma;
    }
}

TEST(BlurKernels, BoxRadiusRoundsHalvesUp) {
    const struct {
        float radius;
        std::size_t reach;  // pixels the impulse spreads to on each side
    } cases[] = {{0.5f, 1}, {1.49f, 1}, {2.5f, 3}};
    // 2.5 tells the rounding rules apart: halves up gives 3, halves to even would give 2.
    for (const auto& c : cases) {
        const FloatImage out = applied(BoxBlur{c.radius}, impulse(11, 11, 5, 5), plain_context(11, 11));
        // The box is separable, so the far corner holds the product of two weights: with reach 3
        // that is 1/7 × 1/7, about 0.0204. One pixel further must be exactly 0.
        const float box = 1.0f / float(2 * c.reach + 1);
        EXPECT_NEAR(out.pixel(5 + c.reach, 5 + c.reach)[3], box * box, 1e-6f) << c.radius;
        EXPECT_EQ(out.pixel(5 + c.reach + 1, 5)[3], 0.0f) << c.radius;
        EXPECT_EQ(out.pixel(5, 5 - c.reach - 1)[3], 0.0f) << c.radius;
    }
}

TEST(BlurKernels, DirectionalBlurSmearsAlongItsAngle) {
    // Half a pixel: two samples, a quarter pixel either side.
    FloatImage row = applied(DirectionalBlur{0, 0.5f}, impulse(5, 1, 2, 0), plain_context(5, 1));
    // Each sample takes 0.75 of its nearest pixel and 0.25 of the next one; averaging the two
    // leaves 0.75 in the middle and 0.25 / 2 = 0.125 on either side.
    EXPECT_NEAR(row.pixel(2, 0)[3], 0.75f, 1e-6f);
    EXPECT_NEAR(row.pixel(1, 0)[3], 0.125f, 1e-6f);
    EXPECT_NEAR(row.pixel(3, 0)[3], 0.125f, 1e-6f);
    // At 90 degrees the smear runs down the column and leaves the row alone.
    const FloatImage column = applied(DirectionalBlur{90, 4}, impulse(5, 9, 2, 4), plain_context(5, 9));
    EXPECT_GT(column.pixel(2, 2)[3], 0.0f);
    EXPECT_GT(column.pixel(2, 6)[3], 0.0f);
    EXPECT_NEAR(column.pixel(1, 4)[3], 0.0f, 1e-6f);
    EXPECT_NEAR(column.pixel(3, 4)[3], 0.0f, 1e-6f);
}

TEST(BlurKernels, SharpenKeepsAlphaAndTransparency) {
    FloatImage picture = testing::varied(12, 9);
    const FloatImage out = applied(Sharpen{1.5f, 1.2f}, picture, plain_context(12, 9));
    for (std::size_t y = 0; y < 9; ++y) {
        for (std::size_t x = 0; x < 12; ++x) {
            const float a = picture.pixel(x, y)[3];
            ASSERT_EQ(out.pixel(x, y)[3], a);
            for (int c = 0; c < 3; ++c) {
                EXPECT_GE(out.pixel(x, y)[c], 0.0f);
                // Overshoot is capped at alpha, except that colour already above alpha may stay as
                // high as it was.
                EXPECT_LE(out.pixel(x, y)[c], std::max(a, picture.pixel(x, y)[c]));
            }
            // Clear pixels must not pick up colour from sharpened neighbours.
            if (a == 0) testing::expect_px(out, x, y, {0, 0, 0, 0}, 0);
        }
    }
    // The raster engine's unsharp mask stops at 1000 percent.
    EXPECT_TRUE(testing::same_bits(applied(Sharpen{20, 1.2f}, picture, plain_context(12, 9)),
                                   applied(Sharpen{10, 1.2f}, picture, plain_context(12, 9))));
}

}  // namespace
}  // namespace compositor
