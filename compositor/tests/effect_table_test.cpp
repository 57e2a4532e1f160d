/*
 * Checks the table of effect kernels and the padding that makes room for them. Each EffectOp leads
 * to a kernel with a kind, a name, a margin in pixels and an apply step that works on the picture
 * in place. apply_layer_effects adds up the margins, pads the picture within a pixel budget, moves
 * the context's origin to match and then runs the effects. The later tests run one active
 * operation of every kind through empty, malformed, tiny and ordinary pictures, so a new kind is
 * covered once active_ops includes it.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "compositor/effect_op.hpp"
#include "compositor/layer_effects.hpp"
#include "kernel_pictures.hpp"
#include "sample_ops.hpp"

namespace compositor {
namespace {

using namespace ops;
using testing::plain_context;

// A margin too large to count is reported as this value, and sums stay there instead of wrapping.
constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

TEST(EffectTable, KindsAreNamedInTableOrder) {
    EXPECT_EQ(kEffectOpKinds, 49u);
    EXPECT_EQ(kEffectOpNames[0], "blur");
    EXPECT_EQ(kEffectOpNames[5], "drop-shadow");
    EXPECT_EQ(kEffectOpNames[28], "box-blur");
    EXPECT_EQ(kEffectOpNames[39], "paint");
    EXPECT_EQ(kEffectOpNames[47], "timing");
    EXPECT_EQ(kEffectOpNames[48], "wipe");
    // active_ops must hold one operation per kind in table order, because its index is compared
    // with the kernel's kind and name. A new kind in the middle therefore shifts the list and the
    // numbers above.
    const std::vector<EffectOp> ops = testing::active_ops();
    ASSERT_EQ(ops.size(), kEffectOpKinds);
    for (std::size_t k = 0; k < ops.size(); ++k) {
        EXPECT_EQ(effect_kernel(ops[k]).kind(), k);
        EXPECT_EQ(effect_kernel(ops[k]).name(), kEffectOpNames[k]);
    }
}

// Margins are counted in pixels after scaling, per side. Blur takes three times its radius, so
// radius 2 at scale 1.5 gives 9. Directional blur takes half the length rounded up plus 2: 3000
// gives 1502, and a negative length still gives 2. Box blur rounds to the nearest whole pixel, so
// 0.4 gives none and 0.5 gives 1.
TEST(EffectTable, Margins) {
    const LayerRect box{0, 0, 100, 40};
    const struct {
        EffectOp op;
        double scale;
        std::uint64_t margin;
    } cases[] = {
        {Blur{2}, 1.5, 9},
        {Blur{0.2f}, 1, 1},  // no blur, yet room for one
        {Blur{-1}, 1, 0},
        {Blur{NAN}, 1, 0},
        {Blur{1e30f}, 1, kMost},
        {DirectionalBlur{0, 0.49f}, 1, 3},
        {DirectionalBlur{0, -5}, 1, 2},
        {DirectionalBlur{0, 3000}, 1, 1502},
        {DropShadow{{}, 1, 0, 10, 4}, 1, 16},
        {DropShadow{{}, 1, 0, 10, 4}, 2, 32},
        {DropShadow{{}, 1, 0, -10, 4}, 2, 32},  // a negative distance offsets as far
        {DropShadow{{}, 1, 0, 3, -4}, 1, 3},
        {Glow{std::nullopt, 0.5f, 2, 1}, 1, 6},
        {BoxBlur{0.4f}, 1, 0},
        {BoxBlur{0.5f}, 1, 1},
        {BoxBlur{2.5f}, 1, 3},
        {DizoreTile{3, 1, false}, 1, 100},
        {DizoreTile{1, 4, false}, 2, 120},
        {DizoreTile{9, 1, false}, 1, 200},
        {DizoreTile{0.5f, 0.5f, true}, 1, 0},
        {Outline{{}, 3}, 1, 5},
        {Outline{{}, -10}, 1, 0},
        {WaveWarp{-5, 10, 0, 0}, 1, 5},
        {Turbulence{2.5f, 4, 0, 0}, 2, 5},
        {Particles{.size = 10}, 1.5, 15},
        {Particles{.size = -3}, 1, 0},
        {Choker{100}, 1, 0},
        {Choker{-100}, 1, 64},
        {Choker{-2.5f}, 1, 3},
        {Choker{-1000}, 1, 64},
        {ColorCorrect{}, 1, 0},
        {Timing{}, 1, 0},
    };
    for (const auto& c : cases) {
        // The box matters for tiles: on a width of 100, 3 copies need one more width per side,
        // while 9 would need 400 and are held to 200. A choker needs room only when negative, as
        // it then grows the shape, and never more than 64.
        const EffectContext context{box, {0, 0}, c.scale};
        EXPECT_EQ(effect_kernel(c.op).margin(context), c.margin)
            << effect_kernel(c.op).name() << " at scale " << c.scale;
    }
}

TEST(EffectTable, MarginsAddUpAndSaturate) {
    const EffectContext context = plain_context(10, 10);
    const EffectOp two[] = {Blur{2}, Blur{3}};
    EXPECT_EQ(effects_margin(two, context), 6u + 9u);
    // The second blur asks for 3 more pixels. Plain unsigned addition would wrap the sum round to
    // 2 and leave almost no room.
    const EffectOp huge[] = {Blur{1e30f}, DirectionalBlur{0, 1}};
    EXPECT_EQ(effects_margin(huge, context), kMost);
}

// The limit is the largest padding per side that keeps the padded area within 16777216 pixels.
// 4000 by 4000 with 48 on each side is exactly 4096 by 4096. For 10000 by 1, 731 gives 11462 *
// 1463 = 16768906, and 732 would be over.
TEST(EffectTable, PaddingLimit) {
    const struct {
        std::uint64_t width, height, limit;
    } cases[] = {
        {4096, 4096, 0}, {4000, 4000, 48}, {16384, 16384, 0}, {1, 1, 2047}, {0, 0, 2048}, {10000, 1, 731},
    };
    for (const auto& c : cases) {
        const std::uint64_t p = padding_limit(c.width, c.height);
        EXPECT_EQ(p, c.limit) << c.width << " x " << c.height;
        // A picture already above the budget gets a limit of 0, yet its own area still exceeds the
        // bound, so the area is compared only when there is padding.
        if (p > 0) {
            EXPECT_LE((c.width + 2 * p) * (c.height + 2 * p), 16777216u);
        }
    }
}

TEST(EffectTable, LayerEffectsPadBySumOfMarginsAndMoveTheOrigin) {
    SharedImage picture(testing::solid(6, 4, {0.5f, 0.5f, 0.5f, 1}));
    // At scale 2 the 3 by 2 box covers the 6 by 4 picture. Four pixels of padding are two layer
    // units, so the origin goes from (10, 20) to (8, 18). The bounds stay put because they are in
    // layer units and do not depend on where the picture starts.
    EffectContext context{{10, 20, 3, 2}, {10, 20}, 2};
    const EffectOp effects[] = {DirectionalBlur{0, 0}, DirectionalBlur{0, 0}};  // room only: 2 + 2
    apply_layer_effects(picture, effects, context);
    EXPECT_EQ(picture->width, 6u + 8u);
    EXPECT_EQ(picture->height, 4u + 8u);
    EXPECT_DOUBLE_EQ(context.origin.x, 10 - 4 / 2.0);
    EXPECT_DOUBLE_EQ(context.origin.y, 20 - 4 / 2.0);
    EXPECT_EQ(context.bounds.x, 10);
    testing::expect_px(*picture, 0, 0, {0, 0, 0, 0});
    // The old top left pixel now sits at (4, 4), the sum of both margins.
    testing::expect_px(*picture, 4, 4, {0.5f, 0.5f, 0.5f, 1});
}

TEST(EffectTable, TheLargestPaddingStaysWithinTwoToTheTwentyFour) {
    SharedImage picture(testing::solid(100, 60, {0.5f, 0.5f, 0.5f, 1}));
    EffectContext context = plain_context(100, 60);
    // The request far exceeds the budget, so the limit decides: 4116 * 4076 = 16776816 fits, while
    // 2009 on each side would not.
    const EffectOp effects[] = {Particles{.time = -1, .size = 1e9f}};  // asks for the most room, draws nothing
    apply_layer_effects(picture, effects, context);
    EXPECT_EQ(picture->width, 100u + 2 * 2008);
    EXPECT_EQ(picture->height, 60u + 2 * 2008);
    EXPECT_EQ(context.origin.x, -2008);
    testing::expect_px(*picture, 2008, 2008, {0.5f, 0.5f, 0.5f, 1});
    testing::expect_px(*picture, 2007, 2008, {});
}

TEST(EffectTable, LayerEffectsWithoutMarginsAreNotPadded) {
    SharedImage picture(testing::solid(5, 3, {0.2f, 0.1f, 0.3f, 0.5f}));
    // Keeps the picture from before the call for the comparison of bits at the end.
    const SharedImage before = picture;
    EffectContext context = plain_context(5, 3);
    const EffectOp effects[] = {Timing{}, Timing{}};
    apply_layer_effects(picture, effects, context);
    EXPECT_EQ(picture->width, 5u);
    EXPECT_EQ(context.origin.x, 0);
    EXPECT_TRUE(testing::same_bits(*picture, *before));
}

TEST(EffectTable, EmptyPicturesPassEveryKernel) {
    for (const EffectOp& op : testing::active_ops()) {
        // The zero is tried in each dimension alone as well as in both, because a kernel must keep
        // the other dimension even though there are no samples.
        const std::pair<std::size_t, std::size_t> sizes[] = {{0, 0}, {0, 3}, {3, 0}};
        for (const auto& [w, h] : sizes) {
            FloatImage picture = pictures::new_float_image(w, h, 4, 0.0f);
            effect_kernel(op).apply(picture, plain_context(w, h));
            EXPECT_EQ(picture.width, w) << effect_kernel(op).name();
            EXPECT_EQ(picture.height, h) << effect_kernel(op).name();
            EXPECT_TRUE(picture.samples.empty()) << effect_kernel(op).name();
        }
    }
}

TEST(EffectTable, PicturesThatAreNotWholeAreLeftAlone) {
    // Two pixels of four channels need 8 samples and this has 6. The next picture has all its
    // samples but only one channel. Kernels must refuse both without touching them.
    FloatImage short_of_samples{{1, 1, 1, 1, 1, 1}, 2, 1, 4};
    FloatImage one_channel{{1, 1}, 2, 1, 1};
    for (const EffectOp& op : testing::active_ops()) {
        // Kernels write in place, so each one gets fresh copies and cannot inherit changes from
        // the one before.
        FloatImage a = short_of_samples, b = one_channel;
        effect_kernel(op).apply(a, plain_context(2, 1));
        effect_kernel(op).apply(b, plain_context(2, 1));
        EXPECT_TRUE(testing::same_bits(a, short_of_samples)) << effect_kernel(op).name();
        EXPECT_TRUE(testing::same_bits(b, one_channel)) << effect_kernel(op).name();
    }
}

TEST(EffectTable, EveryKernelKeepsTheSizeOfTinyPictures) {
    for (const EffectOp& op : testing::active_ops()) {
        const std::pair<std::size_t, std::size_t> sizes[] = {{1, 1}, {1, 5}, {7, 1}};
        for (const auto& [w, h] : sizes) {
            const FloatImage picture = testing::solid(w, h, {0.3f, 0.2f, 0.1f, 0.6f});
            const FloatImage out = testing::applied(op, picture, plain_context(w, h));
            EXPECT_EQ(out.width, w) << effect_kernel(op).name();
            EXPECT_EQ(out.height, h) << effect_kernel(op).name();
            EXPECT_EQ(out.samples.size(), w * h * 4) << effect_kernel(op).name();
            // Pictures one pixel wide or high leave no neighbours on some sides, where a division
            // by an empty weight would show up as NaN or infinity.
            for (float v : out.samples) EXPECT_TRUE(std::isfinite(v)) << effect_kernel(op).name();
        }
    }
}

// With a single pixel, whatever a neighbourhood gathers can only be that pixel. Its colour must
// come back, edges included, with a small tolerance for the rounding of summed weights.
TEST(EffectTable, NeighbourhoodKernelsKeepTheOnlyPixel) {
    const testing::Px colour{0.3f, 0.2f, 0.1f, 0.6f};
    const FloatImage one = testing::solid(1, 1, colour);
    const EffectOp cases[] = {Blur{4},       Blur{40},  BoxBlur{3},   DirectionalBlur{30, 9},
                              Sharpen{1, 2}, Median{2}, Denoise{0.5f}};
    for (const EffectOp& op : cases) {
        testing::expect_px(testing::applied(op, one, plain_context(1, 1)), 0, 0, colour, 1e-6f);
    }
}

TEST(EffectTable, NoKernelDependsOnTheSplitOfRows) {
    const FloatImage picture = testing::varied(23, 17);
    // The box is smaller than the 23 by 17 picture, two pixels in at the sides and one at top and
    // bottom, so rows inside and outside the box are both split.
    EffectContext context{{2, 1, 19, 15}, {0, 0}, 1};
    for (const EffectOp& op : testing::active_ops()) testing::expect_split_independent(op, picture, context);
}

// Timing is what echo, posterize time and cutout turn into, so its kernel must hand back the very
// same bits.
TEST(EffectTable, TimingChangesNothing) {
    const FloatImage picture = testing::varied(6, 5);
    EXPECT_TRUE(testing::same_bits(testing::applied(Timing{}, picture, plain_context(6, 5)), picture));
}

}  // namespace
}  // namespace compositor
