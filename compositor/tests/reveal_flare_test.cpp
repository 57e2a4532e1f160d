/*
 * Runs the wipe and lens flare effects on small synthetic pictures and checks single pixels
 * against values that can be worked out by hand. Most wipe tests start from opaque white, so a
 * pixel's alpha afterwards is the share of it that was kept. Where an effect must do nothing, or
 * two settings must mean the same, the pictures are compared bit for bit. Flares are drawn over
 * transparent pictures, which leaves the added light on its own.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "compositor/effect_op.hpp"
#include "hash.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using namespace ops;
using testing::applied;
using testing::plain_context;
using testing::Px;

const Px kWhite{1, 1, 1, 1};

// Reads alpha, which equals the kept share when the input was opaque white.
float kept_at(const FloatImage& out, std::size_t x, std::size_t y) { return out.pixel(x, y)[3]; }

TEST(Wipe, CompletionAtTheEnds) {
    const FloatImage picture = testing::varied(9, 7);
    for (const WipeForm& form :
         {WipeForm{LinearWipe{30, 4}}, WipeForm{RadialWipe{10, {4, 3}}}, WipeForm{BlockWipe{2, 5}}}) {
        // Zero, negative and NaN completion must return the input unchanged to the last bit, not
        // merely close to it.
        for (const float c : {0.0f, -1.0f, NAN}) {
            EXPECT_TRUE(testing::same_bits(applied(Wipe{form, c}, picture, plain_context(9, 7)), picture))
                << form.index();
        }
        for (const float c : {1.0f, 3.0f}) {
            // Checks colour as well as alpha, because in premultiplied pixels leftover colour
            // would still add light.
            for (float v : applied(Wipe{form, c}, picture, plain_context(9, 7)).samples) ASSERT_EQ(v, 0.0f);
        }
    }
}

TEST(Wipe, TheLinearFrontRampsOverItsFeather) {
    // The front travels width plus feather, 50 pixels, so at half way it is at 25 and the ramp
    // covers 15 to 25. Pixel 19 has its centre at 19.5, giving (19.5 - 15) / 10 = 0.45.
    const FloatImage out = applied(Wipe{LinearWipe{0, 10}, 0.5f}, testing::solid(40, 2, kWhite), plain_context(40, 2));
    EXPECT_EQ(kept_at(out, 14, 0), 0.0f);
    EXPECT_NEAR(kept_at(out, 19, 1), 0.45f, 1e-6f);
    EXPECT_NEAR(kept_at(out, 20, 1), 0.55f, 1e-6f);
    EXPECT_EQ(kept_at(out, 25, 0), 1.0f);
    // No feather still ramps over one pixel.
    const FloatImage hard = applied(Wipe{LinearWipe{0, 0}, 0.5f}, testing::solid(40, 2, kWhite), plain_context(40, 2));
    EXPECT_TRUE(testing::same_bits(
        hard, applied(Wipe{LinearWipe{0, 1}, 0.5f}, testing::solid(40, 2, kWhite), plain_context(40, 2))));
    // With a one-pixel ramp the travel is 41 and the front is at 20.5. The ramp then runs from
    // 19.5 to 20.5, exactly between the centres of pixels 19 and 20.
    EXPECT_EQ(kept_at(hard, 19, 0), 0.0f);
    EXPECT_EQ(kept_at(hard, 20, 0), 1.0f);
    // 21/41 puts the front at 21, so the ramp covers 20 to 21 and the centre of pixel 20 is half
    // kept.
    const FloatImage tilted =
        applied(Wipe{LinearWipe{0, 0}, 21.0f / 41}, testing::solid(40, 2, kWhite), plain_context(40, 2));
    EXPECT_NEAR(kept_at(tilted, 20, 0), 0.5f, 1e-5f);
    // At 90 degrees the layer goes from the top down.
    const FloatImage down = applied(Wipe{LinearWipe{90, 1}, 0.5f}, testing::solid(2, 40, kWhite), plain_context(2, 40));
    EXPECT_EQ(kept_at(down, 0, 5), 0.0f);
    EXPECT_EQ(kept_at(down, 0, 35), 1.0f);
}

TEST(Wipe, TheRadialHandSweepsClockwiseFromItsStart) {
    const FloatImage picture = testing::solid(20, 20, kWhite);
    // Start angle 0 points up, so a quarter of the sweep clears the upper right quadrant and
    // leaves the other three.
    const FloatImage quarter = applied(Wipe{RadialWipe{0, {10, 10}}, 0.25f}, picture, plain_context(20, 20));
    EXPECT_EQ(kept_at(quarter, 15, 4), 0.0f);  // up and right: gone
    EXPECT_EQ(kept_at(quarter, 4, 4), 1.0f);
    EXPECT_EQ(kept_at(quarter, 15, 15), 1.0f);
    EXPECT_EQ(kept_at(quarter, 4, 15), 1.0f);
    // Start angles wrap round, so -90 and 270 must match bit for bit.
    EXPECT_TRUE(testing::same_bits(applied(Wipe{RadialWipe{-90, {10, 10}}, 0.3f}, picture, plain_context(20, 20)),
                                   applied(Wipe{RadialWipe{270, {10, 10}}, 0.3f}, picture, plain_context(20, 20))));
}

TEST(Wipe, BlocksVanishForGoodInSeededOrder) {
    const FloatImage picture = testing::solid(40, 40, kWhite);
    const FloatImage half = applied(Wipe{BlockWipe{4, 3}, 0.5f}, picture, plain_context(40, 40));
    const FloatImage more = applied(Wipe{BlockWipe{4, 3}, 0.7f}, picture, plain_context(40, 40));
    EXPECT_TRUE(testing::same_bits(half, applied(Wipe{BlockWipe{4, 3}, 0.5f}, picture, plain_context(40, 40))));
    int gone = 0;
    for (std::size_t j = 0; j < 10; ++j) {
        for (std::size_t i = 0; i < 10; ++i) {
            // Looks at one pixel inside each 4 x 4 block. A block is gone once completion passes
            // its own hash of column, row and seed, 3 here.
            const bool removed = kept_at(half, i * 4 + 1, j * 4 + 2) == 0;
            EXPECT_EQ(removed, 0.5f > hash01(std::uint32_t(i), std::uint32_t(j), 3));
            EXPECT_EQ(kept_at(half, i * 4 + 3, j * 4 + 3), kept_at(half, i * 4, j * 4));  // whole blocks
            if (removed) {
                // The hash does not depend on completion, so a block removed at 0.5 is still gone
                // at 0.7 and does not flicker back.
                EXPECT_EQ(kept_at(more, i * 4 + 1, j * 4 + 2), 0.0f);
            }
            gone += removed;
        }
    }
    // There are 10 x 10 blocks, so about 50 should be gone; the wide bounds leave room for the
    // unevenness of a hash.
    EXPECT_GT(gone, 30);
    EXPECT_LT(gone, 70);
}

TEST(LensFlare, AddsLightOverTransparency) {
    const FloatImage clear = pictures::new_float_image(30, 20, 4, 0.0f);
    const FloatImage out = applied(LensFlare{{10, 10}, 1, {1, 0.5f, 0.25f}}, clear, plain_context(30, 20));
    for (std::size_t i = 0; i < out.samples.size(); i += 4) {
        const float* p = &out.samples[i];
        // Over transparency, alpha rises to the brightest channel of the light, capped at 1.
        EXPECT_NEAR(p[3], std::fmin(p[0], 1.0f), 1e-6f);  // red is the brightest channel
        // No channel may exceed alpha, or the pixel would not be valid premultiplied colour.
        for (int c = 0; c < 3; ++c) EXPECT_LE(p[c], p[3]);
    }
    EXPECT_GT(out.pixel(10, 10)[3], 0.8f);
    // A flare point outside the picture still lights it.
    const FloatImage outside = applied(LensFlare{{-5, 10}, 1, {1, 1, 1}}, clear, plain_context(30, 20));
    EXPECT_GT(outside.pixel(0, 10)[3], 0.01f);
}

TEST(LensFlare, BrightnessAndColourLimits) {
    const FloatImage picture = testing::varied(12, 9);
    for (const float b : {0.0f, -1.0f, NAN}) {
        EXPECT_TRUE(
            testing::same_bits(applied(LensFlare{{4, 4}, b, {1, 1, 1}}, picture, plain_context(12, 9)), picture));
    }
    // Brightness is capped at 3, so 7 gives the same bits.
    EXPECT_TRUE(testing::same_bits(applied(LensFlare{{4, 4}, 7, {1, 1, 1}}, picture, plain_context(12, 9)),
                                   applied(LensFlare{{4, 4}, 3, {1, 1, 1}}, picture, plain_context(12, 9))));
    // Red 0.9 is above alpha 0.5 on purpose. A black flare adds no light, but with brightness 1
    // the effect still runs and lowers red to alpha.
    const FloatImage over = testing::solid(4, 4, {0.9f, 0.1f, 0.2f, 0.5f});
    testing::expect_px(applied(LensFlare{{2, 2}, 1, {0, 0, 0}}, over, plain_context(4, 4)), 1, 1,
                       {0.5f, 0.1f, 0.2f, 0.5f}, 0);
}

TEST(LensFlare, GhostsLieOnTheLineThroughTheMiddle) {
    // With the flare point at the box's middle every ghost sits on it: only the core,
    // ring and streak remain elsewhere, so the light is symmetric about the point.
    const FloatImage clear = pictures::new_float_image(41, 41, 4, 0.0f);
    const FloatImage out = applied(LensFlare{{20.5f, 20.5f}, 1, {1, 1, 1}}, clear, plain_context(41, 41));
    // Pixel centres 10.5 and 30.5 are both 10 away from 20.5; the rows below are 8 away on either
    // side.
    EXPECT_NEAR(out.pixel(10, 20)[3], out.pixel(30, 20)[3], 1e-5f);
    EXPECT_NEAR(out.pixel(20, 12)[3], out.pixel(20, 28)[3], 1e-5f);
}

}  // namespace
}  // namespace compositor
