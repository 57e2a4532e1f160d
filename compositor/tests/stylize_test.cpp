/*
 * Checks the stylizing effects, from per-pixel colour looks to grain, vignette, bars, block
 * averages and edge lines. The colour tests build a grey from an encoded value, apply the effect
 * to one pixel and encode the result again, because the expected numbers are stated in encoded
 * sRGB while pictures hold linear, premultiplied samples. The position-dependent tests use a ramp
 * whose value names its pixel, so block averages can be worked out by hand. An EffectContext ties
 * pixels to the layer's content box, which matters once a picture is padded.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "color_steps.hpp"
#include "compositor/effect_op.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using namespace ops;
using testing::applied;
using testing::apply_to;
using testing::plain_context;
using testing::Px;
using testing::solid;

// Shared by the tests whose result does not hang on the content box, which is why it also goes
// with pictures of other sizes.
const EffectContext kContext = plain_context(4, 3);

Px grey(float e) {
    const float l = color_core::srgb_decode(e);
    return {l, l, l, 1};
}

float encoded(float linear) { return color_core::srgb_encode(linear); }

TEST(StylizeLooks, AmountZeroStillClampsThroughTheRoundTrip) {
    const Px wild{0.9f, 0.2f, 0.1f, 1.5f};  // alpha above 1
    const Px over{0.8f, 0.2f, 0.1f, 0.5f};  // colour above alpha
    // At amount 0 these four still convert the pixel and back, which limits alpha to 1 and colour
    // to alpha: 1.5 becomes 1, and red 0.8 over alpha 0.5 becomes 0.5. Noise, Vignette and
    // Letterbox below return their input unchanged instead.
    for (const EffectOp& op :
         {EffectOp{BlackWhite{0}}, EffectOp{Sepia{0}}, EffectOp{Invert{0}}, EffectOp{Colorize{30, 0}}}) {
        const char* name = effect_kernel(op).name().data();
        EXPECT_EQ(apply_to(op, wild).a, 1.0f) << name;
        EXPECT_NEAR(apply_to(op, over).r, 0.5f, 1e-6f) << name;
        EXPECT_NEAR(apply_to(op, over).g, 0.2f, 1e-6f) << name;
    }
    const FloatImage picture = testing::varied(5, 4);
    EXPECT_TRUE(testing::same_bits(applied(Noise{0, 3, true}, picture, kContext), picture));
    EXPECT_TRUE(testing::same_bits(applied(Vignette{0, 1}, picture, kContext), picture));
    EXPECT_TRUE(testing::same_bits(applied(Letterbox{0}, picture, kContext), picture));
}

TEST(StylizeLooks, PosterizeSteps) {
    // The result is round(e × (n − 1)) / (n − 1), with n kept within 2 to 255 but not rounded. For
    // 4.5 levels, 0.5 × 3.5 = 1.75 rounds to 2 and gives 2 / 3.5. One level acts as two, so 0.4
    // falls to 0 and 0.5 rises to 1.
    const struct {
        float levels, encoded_in, encoded_out;
    } cases[] = {
        {1, 0.4f, 0},           {1, 0.5f, 1},           {2, 0.6f, 1}, {255, 0.503f, 128.0f / 254},
        {4.5f, 0.5f, 2 / 3.5f}, {4.5f, 0.9f, 3 / 3.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(encoded(apply_to(Posterize{c.levels}, grey(c.encoded_in)).r), c.encoded_out, 2e-5f)
            << c.levels << " levels at " << c.encoded_in;
    }
    const FloatImage picture = testing::varied(9, 9);
    EXPECT_TRUE(
        testing::same_bits(applied(Posterize{300}, picture, kContext), applied(Posterize{255}, picture, kContext)));
}

TEST(StylizeLooks, InvertAndBlackWhite) {
    EXPECT_NEAR(encoded(apply_to(Invert{1}, grey(0.25f)).r), 0.75f, 2e-5f);
    const Px colour{color_core::srgb_decode(0.9f), color_core::srgb_decode(0.2f), color_core::srgb_decode(0.6f), 1};
    // Half way between e and 1 − e is 0.5 whatever e is, so the three channels must meet there.
    const Px half = apply_to(Invert{0.5f}, colour);
    for (float v : {half.r, half.g, half.b}) EXPECT_NEAR(encoded(v), 0.5f, 2e-5f);
    const Px bw = apply_to(BlackWhite{1}, colour);
    EXPECT_NEAR(bw.r, bw.g, 1e-6f);
    // Luminance is weighed over the encoded channels, not the linear ones: 0.2126 × 0.9 + 0.7152 ×
    // 0.2 + 0.0722 × 0.6 is about 0.378.
    EXPECT_NEAR(encoded(bw.b), luma709(0.9f, 0.2f, 0.6f), 2e-5f);
    const Px sepia = apply_to(Sepia{1}, grey(0.5f));
    EXPECT_GT(sepia.r, sepia.g);
    EXPECT_GT(sepia.g, sepia.b);
}

TEST(StylizeLooks, ColorizeTintsByHue) {
    const Px mid = grey(0.5f);
    const auto tint = [&](float hue) { return apply_to(Colorize{hue, 1}, mid); };
    const float l = encoded(tint(0).r);
    EXPECT_NEAR(l, 0.7f, 2e-5f);  // luminance × 1.4 in the tint's full channels
    // Full turns in either direction must give the same bits, so the hue is wrapped before it is
    // used.
    for (const float same : {360.0f, 720.0f, -360.0f})
        EXPECT_TRUE(testing::same_bits(solid(1, 1, tint(same)), solid(1, 1, tint(0))));
    // Each wanted channel is a share of the full level l. A hue of -60 has to match 300, which
    // fails if a negative remainder is not brought back into range.
    const struct {
        float hue;
        Px want;
    } cases[] = {{0, {1, 0, 0}}, {60, {1, 1, 0}}, {180, {0, 1, 1}}, {300, {1, 0, 1}}, {-60, {1, 0, 1}}};
    for (const auto& c : cases) {
        const Px out = tint(c.hue);
        EXPECT_NEAR(encoded(out.r), c.want.r * l, 2e-5f) << c.hue;
        EXPECT_NEAR(encoded(out.g), c.want.g * l, 2e-5f) << c.hue;
        EXPECT_NEAR(encoded(out.b), c.want.b * l, 2e-5f) << c.hue;
    }
}

TEST(StylizeLooks, GrainIsSeededByPosition) {
    const FloatImage picture = solid(16, 16, grey(0.5f));
    const FloatImage grey_grain = applied(Noise{1, 9, false}, picture, plain_context(16, 16));
    const FloatImage colour_grain = applied(Noise{1, 9, true}, picture, plain_context(16, 16));
    // The same seed repeats the grain exactly and the next seed changes it, so a picture can be
    // drawn again without flicker.
    EXPECT_TRUE(testing::same_bits(grey_grain, applied(Noise{1, 9, false}, picture, plain_context(16, 16))));
    EXPECT_FALSE(testing::same_bits(grey_grain, applied(Noise{1, 10, false}, picture, plain_context(16, 16))));
    int differing = 0;
    for (std::size_t i = 0; i < 256; ++i) {
        const float* g = &grey_grain.samples[i * 4];
        const float* c = &colour_grain.samples[i * 4];
        EXPECT_EQ(g[0], g[1]);
        EXPECT_EQ(g[1], g[2]);
        EXPECT_EQ(c[0], g[0]);  // red takes the seed itself either way
        // Green and blue get separate grain in colour mode. Two values may still coincide by
        // chance, so 200 of the 256 pixels are enough.
        differing += c[1] != c[2];
    }
    EXPECT_GT(differing, 200);
}

TEST(StylizeLooks, VignetteDarkensTowardsTheBoxCorners) {
    const FloatImage picture = solid(10, 10, grey(0.8f));
    const FloatImage out = applied(Vignette{0.75f, 0.5f}, picture, plain_context(10, 10));
    // With 0.5 as the second parameter the corner is already at full strength: 0.8 × 0.25 = 0.2.
    EXPECT_NEAR(encoded(out.pixel(0, 0)[0]), 0.8f * 0.25f, 2e-5f);  // fully dark: 1 − k
    EXPECT_GT(out.pixel(5, 5)[0], out.pixel(7, 5)[0]);
    // A second parameter of 4 spreads the falloff, so the corner keeps about 94.7 % of its encoded
    // value, or 0.757. The 0.81 is (4.5 / 5) squared, as the corner pixel's centre lies 4.5 of 5
    // units from the middle on each axis.
    EXPECT_NEAR(encoded(applied(Vignette{0.75f, 4}, picture, plain_context(10, 10)).pixel(0, 0)[0]),
                0.8f * (1 - 0.75f * (1.0f / 16) * 0.81f * 1.4f), 1e-3f);
    // A padded picture: the box is the content, so its centre is not the picture's.
    const EffectContext padded{{0, 0, 6, 6}, {-4, 0}, 1};
    const FloatImage shifted = applied(Vignette{0.75f, 0.5f}, picture, padded);
    EXPECT_GT(shifted.pixel(7, 3)[0], shifted.pixel(2, 3)[0]);
}

TEST(Letterbox, PaintsRowsAboveAndBelow) {
    const FloatImage picture = testing::varied(3, 100);
    const FloatImage out = applied(Letterbox{0.1f}, picture, plain_context(3, 100));
    for (std::size_t y = 0; y < 100; ++y) {
        // A tenth of 100 rows is 10 at each end, and the rows between must come through exactly.
        const bool bar = y < 10 || y >= 90;
        for (std::size_t x = 0; x < 3; ++x)
            testing::expect_px(out, x, y, bar ? Px{0, 0, 0, 1} : testing::at(picture, x, y), 0);
    }
    // Two bars of 70 rows overlap in a picture of 100, which must simply turn black throughout.
    const FloatImage closed = applied(Letterbox{0.7f}, picture, plain_context(3, 100));
    for (std::size_t y = 0; y < 100; ++y) testing::expect_px(closed, 1, y, {0, 0, 0, 1}, 0);
}

// Pixel (x, y) holds x + 100 y in every channel.
FloatImage ramp(std::size_t w, std::size_t h) {
    return testing::painted(w, h, [](std::size_t x, std::size_t y) {
        // The hundreds give the row and the rest the column, so an average tells which pixels went
        // into it. Alpha goes above 1 here as well, so the expected averages also need samples
        // that are not clamped.
        const float v = float(x + 100 * y);
        return Px{v, v, v, v};
    });
}

TEST(Mosaic, AveragesGridBlocks) {
    const FloatImage picture = ramp(7, 5);
    // The cell size is rounded to whole pixels: 1.4 becomes 1 and leaves the picture alone, while
    // 1.5 becomes 2.
    EXPECT_TRUE(testing::same_bits(applied(Mosaic{1.4f}, picture, plain_context(7, 5)), picture));
    const FloatImage two = applied(Mosaic{1.5f}, picture, plain_context(7, 5));
    EXPECT_EQ(two.pixel(0, 0)[0], 50.5f);  // (0, 1, 100, 101)
    EXPECT_EQ(two.pixel(6, 4)[0], 406.0f);  // a corner block of one pixel
    // Column 6 stands alone in its block, so rows 0 and 1 give (6 + 106) / 2 = 56. Dividing by the
    // full block of four would darken the border.
    EXPECT_EQ(two.pixel(6, 0)[0], 56.0f);  // the last block is narrower
    // On a padded picture the grid runs from the content's corner.
    const EffectContext padded{{0, 0, 5, 3}, {-1, -1}, 1};
    // Content starts at pixel (1, 1), so blocks begin at odd columns and rows. Pixel (0, 0) is
    // what remains of a block cut by the picture's edge, and the block at (1, 1) averages 101,
    // 102, 201 and 202.
    const FloatImage anchored = applied(Mosaic{2}, picture, padded);
    EXPECT_EQ(anchored.pixel(0, 0)[0], 0.0f);  // a block of padding cut at the edge
    EXPECT_EQ(anchored.pixel(1, 1)[0], 151.5f);  // (1..2) × (1..2)
}

TEST(Mosaic, LargeCellsTakeSixteenSamplesAnAxis) {
    const FloatImage picture = ramp(40, 1);
    const FloatImage out = applied(Mosaic{20}, picture, plain_context(40, 1));
    // Columns 0..19, sampled at (2i + 1) × 20 / 32: 0, 1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19.
    EXPECT_EQ(out.pixel(7, 0)[0], (0 + 1 + 3 + 4 + 5 + 6 + 8 + 9 + 10 + 11 + 13 + 14 + 15 + 16 + 18 + 19) / 16.0f);
    // At 16 the sample positions are i + 0.5, so each of the 16 columns is read once: 120 / 16 =
    // 7.5.
    const FloatImage sixteen = applied(Mosaic{16}, picture, plain_context(40, 1));
    EXPECT_EQ(sixteen.pixel(3, 0)[0], 7.5f);
}

TEST(BlurArea, PixelatesOnlyItsRectangle) {
    const FloatImage picture = ramp(8, 6);
    // Centre (4, 3), 4 × 2: columns 2..5, rows 2..3, blocks of 3 from (2, 2).
    const FloatImage out = applied(BlurArea{{4, 3}, {4, 2}, 3}, picture, plain_context(8, 6));
    for (std::size_t y = 0; y < 6; ++y) {
        for (std::size_t x = 0; x < 8; ++x) {
            // The blocks read beyond the rectangle but write inside it, so the pixels outside must
            // stay identical.
            if (x >= 2 && x < 6 && y >= 2 && y < 4) continue;
            testing::expect_px(out, x, y, testing::at(picture, x, y), 0);
        }
    }
    EXPECT_EQ(out.pixel(2, 2)[0], 303.0f);  // columns 2..4, rows 2..4
    EXPECT_EQ(out.pixel(5, 3)[0], 306.0f);  // columns 5..7 (beyond the box), rows 2..4
    // An empty rectangle, one wholly outside the picture and a cell of one pixel each leave the
    // picture untouched.
    for (const BlurArea& idle :
         {BlurArea{{4, 3}, {0, 2}, 3}, BlurArea{{40, 3}, {4, 2}, 3}, BlurArea{{4, 3}, {4, 2}, 1}}) {
        EXPECT_TRUE(testing::same_bits(applied(idle, picture, plain_context(8, 6)), picture));
    }
}

TEST(FindEdges, DarkLinesOnWhite) {
    const FloatImage colour = testing::varied(5, 4);
    const FloatImage zero = applied(FindEdges{0}, colour, plain_context(5, 4));
    // At strength 0 no line is drawn, and premultiplied white equals the pixel's alpha in each
    // colour channel.
    for (std::size_t i = 0; i < zero.samples.size(); i += 4) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(zero.samples[i + c], colour.samples[i + 3]);
    }
    testing::expect_px(applied(FindEdges{5}, solid(3, 3, {0.3f, 0.2f, 0.1f, 0.6f}), kContext), 1, 1,
                       {0.6f, 0.6f, 0.6f, 0.6f}, 0);
    const FloatImage step = testing::painted(4, 3, [](std::size_t x, std::size_t) {
        return x < 2 ? Px{0, 0, 0, 1} : Px{1, 1, 1, 1};
    });
    const FloatImage edges = applied(FindEdges{5}, step, plain_context(4, 3));
    // The step lies between columns 1 and 2, so both of its neighbours turn black while column 0
    // stays white.
    testing::expect_px(edges, 1, 1, {0, 0, 0, 1}, 0);
    testing::expect_px(edges, 2, 1, {0, 0, 0, 1}, 0);
    testing::expect_px(edges, 0, 1, {1, 1, 1, 1}, 0);
    const FloatImage column = testing::painted(1, 5, [](std::size_t, std::size_t y) {
        return y < 2 ? Px{0, 0, 0, 1} : Px{1, 1, 1, 1};
    });
    // The last row of a column one pixel wide has neighbours missing below and on both sides.
    // Reading those as black would draw an edge here, so the white result needs the border pixels
    // to be repeated.
    testing::expect_px(applied(FindEdges{5}, column, plain_context(1, 5)), 0, 4, {1, 1, 1, 1}, 0);
    // Strength is limited to 0 to 20: 30 gives the bits of 20, and -3 those of 0.
    EXPECT_TRUE(testing::same_bits(applied(FindEdges{30}, colour, plain_context(5, 4)),
                                   applied(FindEdges{20}, colour, plain_context(5, 4))));
    EXPECT_TRUE(testing::same_bits(applied(FindEdges{-3}, colour, plain_context(5, 4)), zero));
}

}  // namespace
}  // namespace compositor
