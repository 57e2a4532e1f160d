/*
 * Runs the CPU picture steps on small pictures and compares the results sample by sample. Blends,
 * mattes, layer mixing, padding, warps and mask drawing are each called directly, without a render
 * graph or a cache. Comparison is bit for bit where a step must leave samples alone or two routes
 * must agree, and within 1e-6 where arithmetic may round. Pictures hold premultiplied colour, so
 * expected values are mostly written as colour times coverage.
 */
#include <gtest/gtest.h>

#include "compositor/cpu_steps.hpp"
#include "compositor/layer_effects.hpp"
#include "compositor/masks.hpp"
#include "compositor/warp_affine.hpp"
#include "halve_image.hpp"
#include "hash.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using testing::Px;
using testing::solid;

// Bounds the loops that turn 0 to 27 into blend modes. The layer test of the CPU walk has its own
// copy of this number, so the two have to change together.
constexpr int kModes = 28;

BlendMode mode(int m) { return static_cast<BlendMode>(m); }

// Blends through a handle of its own and returns the result, so callers can go on using the
// picture below as the reference.
FloatImage blended(const FloatImage& below, const FloatImage& layer, BlendMode m) {
    SharedImage acc(below);
    blend_onto(acc, layer, m);
    return *acc;
}

TEST(BlendOnto, ATransparentLayerChangesNothingInAnyMode) {
    const FloatImage below = testing::varied(9, 6);
    const FloatImage clear = pictures::new_float_image(9, 6, 4, 0.0f);
    // Bit equality rules out a round trip through straight colour, which could change a last bit
    // even with nothing to add.
    for (int m = 0; m < kModes; ++m) EXPECT_TRUE(testing::same_bits(blended(below, clear, mode(m)), below)) << m;
}

TEST(BlendOnto, FormulasOverATransparentBackdropArePlainOver) {
    const FloatImage layer = testing::varied(7, 5);
    const FloatImage clear = pictures::new_float_image(7, 5, 4, 0.0f);
    const FloatImage over = blended(clear, layer, BlendMode::Normal);
    // With backdrop alpha 0 the term holding the formula has weight 0 and only the source remains,
    // as in Normal. Modes 0 to 2 are left out of this claim.
    for (int m = 3; m < kModes; ++m) EXPECT_TRUE(testing::same_bits(blended(clear, layer, mode(m)), over)) << m;
}

TEST(BlendOnto, FormulasWorkOnStraightColour) {
    const FloatImage below = solid(1, 1, {0.25f, 0.25f, 0.25f, 0.5f});  // straight 0.5 grey
    // Multiply has to use the straight 0.5, not the stored 0.25. Red is 0.5 * 0.4 + 0.5 * (0.5 *
    // 0.4) = 0.3; with the stored value it would be 0.25.
    const FloatImage layer = solid(1, 1, {0.4f, 0.2f, 0.8f, 1});
    // Where the backdrop is half clear the source shows itself, elsewhere the product.
    testing::expect_px(blended(below, layer, BlendMode::Multiply), 0, 0,
                       {0.5f * 0.4f + 0.5f * 0.2f, 0.5f * 0.2f + 0.5f * 0.1f, 0.5f * 0.8f + 0.5f * 0.4f, 1}, 1e-6f);
    // Half the source over half the backdrop: the three terms of the formula.
    const FloatImage half = solid(1, 1, {0.2f, 0.1f, 0.4f, 0.5f});
    // The argument is the straight source colour, so the stored 0.2 at alpha 0.5 goes in as 0.4.
    // That gives 0.1 + 0.125 + 0.25 * 0.7 = 0.4, and the alpha is 0.5 + 0.5 - 0.25 = 0.75.
    const auto screen = [](float cs) { return 0.5f * (0.5f * cs) + 0.5f * 0.25f + 0.25f * (0.5f + cs - 0.5f * cs); };
    testing::expect_px(blended(below, half, BlendMode::Screen), 0, 0, {screen(0.4f), screen(0.2f), screen(0.8f), 0.75f},
                       1e-6f);
    testing::expect_px(blended(below, layer, BlendMode::Normal), 0, 0, {0.4f, 0.2f, 0.8f, 1}, 0);
}

TEST(BlendOnto, DissolveChoosesPixelsByPositionOnly) {
    const FloatImage below = solid(32, 32, {0, 0, 0.3f, 0.6f});
    const FloatImage layer = solid(32, 32, {0.2f, 0.1f, 0.05f, 0.5f});
    const FloatImage first = blended(below, layer, BlendMode::Dissolve);
    EXPECT_TRUE(testing::same_bits(first, blended(below, layer, BlendMode::Dissolve)));
    int changed = 0;
    for (std::size_t y = 0; y < 32; ++y) {
        for (std::size_t x = 0; x < 32; ++x) {
            // The layer's alpha is the threshold. A chosen pixel becomes opaque with the straight
            // colour, 0.2 / 0.5 = 0.4, and the others keep the backdrop with its alpha of 0.6. The
            // seed must equal the one the blend uses.
            if (hash01(std::uint32_t(x), std::uint32_t(y), 0x5EED) < 0.5f) {
                testing::expect_px(first, x, y, {0.4f, 0.2f, 0.1f, 1}, 1e-6f);
                ++changed;
            } else {
                testing::expect_px(first, x, y, {0, 0, 0.3f, 0.6f}, 0);
            }
        }
    }
    // Half of 1024 pixels is 512 with a standard deviation of 16, so the limits lie seven
    // deviations away on either side.
    EXPECT_GT(changed, 400);
    EXPECT_LT(changed, 624);
}

TEST(BlendOnto, PicturesOfAnotherSizeChangeNothing) {
    const FloatImage below = testing::varied(4, 4);
    EXPECT_TRUE(testing::same_bits(blended(below, solid(4, 3, {1, 1, 1, 1}), BlendMode::Normal), below));
    EXPECT_TRUE(testing::same_bits(blended(below, solid(5, 4, {1, 1, 1, 1}), BlendMode::Screen), below));
}

TEST(BlendOnto, WritesOnlyThroughItsOwnHandle) {
    SharedImage acc(solid(3, 3, {0, 0, 0, 1}));
    // Both handles start on the same picture, so the blend must give acc pixels of its own before
    // writing, or kept would turn white too.
    const SharedImage kept = acc;
    blend_onto(acc, solid(3, 3, {1, 1, 1, 1}), BlendMode::Normal);
    testing::expect_px(*kept, 1, 1, {0, 0, 0, 1}, 0);
    testing::expect_px(*acc, 1, 1, {1, 1, 1, 1}, 0);
}

// One colour laid over a part of the frame blends as a frame of that colour there, clear
// around it, would.
TEST(BlendColorOnto, MatchesBlendingTheWholeFrameInEveryMode) {
    constexpr std::size_t kW = 11, kH = 9;
    const FloatImage below = testing::varied(kW, kH);
    const Rgba color{0.3f, 0.15f, 0.05f, 0.6f};
    // Boxes exclude their far edge: {6, 5, 11, 9} ends exactly at the corner of the 11 x 9
    // picture.
    const PixelBounds places[] = {{0, 0, 5, 4}, {3, 2, 8, 6}, {6, 5, 11, 9}, {0, 0, kW, kH}};
    for (int m = 0; m < kModes; ++m) {
        for (const PixelBounds& at : places) {
            FloatImage frame = pictures::new_float_image(kW, kH, 4, 0.0f);
            for (std::size_t y = at.y0; y < at.y1; ++y) {
                // Reads four floats starting at r, which relies on Rgba storing its channels side
                // by side in pixel order.
                for (std::size_t x = at.x0; x < at.x1; ++x) std::copy_n(&color.r, 4, frame.pixel(x, y));
            }
            SharedImage acc(below);
            blend_color_onto(acc, at, color, mode(m));
            // Equality in every mode means that one choosing pixels by position, like Dissolve,
            // must count from the frame's corner and not from the box's.
            EXPECT_TRUE(testing::same_bits(*acc, blended(below, frame, mode(m))))
                << m << " at " << at.x0 << "," << at.y0;
        }
    }
}

TEST(BlendColorOnto, BoundsPastThePictureChangeNothing) {
    const FloatImage below = testing::varied(6, 5);
    // Too wide, too tall, empty, reversed, and wide enough to overflow size arithmetic. A box
    // reaching outside is refused whole, not clipped: the first one leaves columns 4 and 5
    // unpainted.
    const PixelBounds places[] = {{4, 0, 7, 2}, {0, 4, 3, 6}, {2, 2, 2, 4}, {3, 3, 1, 4}, {0, 0, UINT64_MAX, 1}};
    for (const PixelBounds& at : places) {
        SharedImage acc(below);
        blend_color_onto(acc, at, Rgba{1, 1, 1, 1}, BlendMode::Normal);
        EXPECT_TRUE(testing::same_bits(*acc, below)) << at.x0 << "," << at.y0 << " to " << at.x1 << "," << at.y1;
    }
}

TEST(ApplyMatte, FactorsByMode) {
    const struct {
        Px matte;
        MatteMode mode;
        float factor;
    } cases[] = {
        {{1, 1, 1, 1}, MatteMode::Luma, 1},  // (0.2126 + 0.7152) + 0.0722 is exactly 1
        {{0, 0, 0, 0}, MatteMode::Alpha, 0},
        {{0, 0, 0, 0}, MatteMode::Luma, 0},
        {{0, 0, 0, 0}, MatteMode::AlphaInverted, 1},
        {{0, 0, 0, 0}, MatteMode::LumaInverted, 1},
        {{0.3f, 0.3f, 0.3f, 0.6f}, MatteMode::Alpha, 0.6f},
        {{0.3f, 0.3f, 0.3f, 0.6f}, MatteMode::LumaInverted, 0.7f},
        {{2, 2, 2, 2}, MatteMode::Luma, 1},  // clamped
        {{0, 0, 0, 2}, MatteMode::AlphaInverted, 0},
    };
    // Luma is taken from the premultiplied colour: 0.3 at alpha 0.6 inverts to 0.7, where straight
    // 0.5 would give 0.5. One factor scales all four channels, which keeps the layer
    // premultiplied.
    for (const auto& c : cases) {
        SharedImage layer(solid(2, 2, {0.5f, 0.4f, 0.2f, 0.8f}));
        apply_matte(layer, solid(2, 2, c.matte), c.mode);
        const float v = c.factor;
        testing::expect_px(*layer, 1, 1, {0.5f * v, 0.4f * v, 0.2f * v, 0.8f * v}, 1e-6f);
    }
    SharedImage layer(solid(2, 2, {0.5f, 0.4f, 0.2f, 0.8f}));
    // This matte would clear the layer if it were applied, so unchanged pixels show that the size
    // mismatch stopped it.
    apply_matte(layer, solid(3, 2, {0, 0, 0, 0}), MatteMode::Alpha);
    testing::expect_px(*layer, 0, 0, {0.5f, 0.4f, 0.2f, 0.8f}, 0);
}

TEST(CompositeLayer, MixesByCoverageAndOpacity) {
    const FloatImage below = solid(3, 2, {0, 0, 0, 1});
    const FloatImage adjusted = solid(3, 2, {1, 0.5f, 0, 0.5f});
    EXPECT_TRUE(testing::same_bits(*composite_layer(below, adjusted, nullptr, 0), below));
    EXPECT_TRUE(testing::same_bits(*composite_layer(below, adjusted, nullptr, 1), adjusted));
    // Alpha is mixed like the colours: halfway between 1 and 0.5 is 0.75.
    testing::expect_px(*composite_layer(below, adjusted, nullptr, 0.5f), 2, 1, {0.5f, 0.25f, 0, 0.75f}, 1e-6f);
    // A one-channel coverage two pixels long: the rest keeps the picture below.
    const FloatImage coverage{{1, 0.5f}, 2, 1, 1};
    const FloatImage out = *composite_layer(below, adjusted, &coverage, 1);
    testing::expect_px(out, 0, 0, {1, 0.5f, 0, 0.5f}, 0);
    testing::expect_px(out, 1, 0, {0.5f, 0.25f, 0, 0.75f}, 1e-6f);
    testing::expect_px(out, 2, 0, {0, 0, 0, 1}, 0);
    testing::expect_px(out, 0, 1, {0, 0, 0, 1}, 0);
    // A four-channel coverage counts by its alpha.
    const FloatImage rgba = solid(3, 2, {1, 1, 1, 0.25f});
    // A quarter of the adjusted picture is taken, so alpha is 0.75 * 1 + 0.25 * 0.5 = 0.875.
    testing::expect_px(*composite_layer(below, adjusted, &rgba, 1), 1, 1, {0.25f, 0.125f, 0, 0.875f}, 1e-6f);
    // Another sample count: the picture below.
    EXPECT_TRUE(testing::same_bits(*composite_layer(below, solid(2, 2, {1, 1, 1, 1}), nullptr, 1), below));
}

TEST(PadImage, AddsATransparentBorder) {
    const FloatImage picture = testing::varied(3, 2);
    EXPECT_TRUE(testing::same_bits(*pad_image(picture, 0), picture));
    const FloatImage padded = *pad_image(picture, 2);
    ASSERT_EQ(padded.width, 7u);
    ASSERT_EQ(padded.height, 6u);
    for (std::size_t y = 0; y < 6; ++y) {
        for (std::size_t x = 0; x < 7; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 2 && y < 4;
            testing::expect_px(padded, x, y, inside ? testing::at(picture, x - 2, y - 2) : Px{}, 0);
        }
    }
    // One channel, rows of an odd sample count.
    const FloatImage plane{{1, 2, 3}, 3, 1, 1};
    // Rows are 5 samples long, so the picture's only row starts at index 5 + 1 = 6.
    EXPECT_EQ(*pad_image(plane, 1), (FloatImage{{0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0}, 5, 3, 1}));
}

TEST(PadImage, StaysWithinThePaddingLimit) {
    const FloatImage picture = testing::varied(2, 2);
    // These amounts break size arithmetic in different ways: the first no longer fits 32 bits once
    // doubled, and for the last 2 + 2n wraps round to 0 in 64 bits. Each is cut to padding_limit,
    // not refused.
    for (const std::uint64_t n : {std::uint64_t(1) << 31, std::uint64_t(1) << 62, ~std::uint64_t(0)}) {
        const FloatImage padded = *pad_image(picture, n);
        const std::uint64_t p = padding_limit(2, 2);
        ASSERT_EQ(padded.width, 2 + 2 * p) << n;
        ASSERT_EQ(padded.height, 2 + 2 * p) << n;
        testing::expect_px(padded, p + 1, p + 1, testing::at(picture, 1, 1), 0);
    }
}

TEST(Steps, SizesBeyondTheLargestPictureGiveNoPixels) {
    const FloatImage small = solid(2, 2, {0.5f, 0.5f, 0.5f, 0.5f});
    // The square of 2^33 is 2^66, which wraps to 0 in 64 bits, so a check on the product alone
    // would let it pass.
    const std::uint64_t huge = std::uint64_t(1) << 33;
    const RenderMask mask{{{{0, 0}}, {{4, 0}}, {{0, 4}}}, true};
    const FloatImage pictures[] = {
        *warp_affine(small, huge, huge, Affine{}, 1),
        *warp_affine(small, 16385, 16384, Affine{}, 1),
        *combine_masks(huge, huge, {}),
        *rasterize_masks(std::span<const RenderMask>(&mask, 1), huge, huge, Affine{}, 1),
    };
    for (const FloatImage& p : pictures) {
        EXPECT_EQ(p.width, 0u);
        EXPECT_EQ(p.height, 0u);
        EXPECT_TRUE(p.samples.empty());
    }
}

TEST(Steps, PicturesWhoseSamplesDoNotMatchTheirSizeAreNotRead) {
    // The size calls for 64 * 64 * 4 = 16384 samples but only 4 are there, so trusting it would
    // read far past the end.
    const FloatImage short_rgba{{1, 1, 1, 1}, 64, 64, 4};
    const FloatImage border = *pad_image(short_rgba, 1);
    // The picture counts as 0 x 0, leaving one pixel of border on each side: 2 x 2 pixels, 16 zero
    // samples.
    EXPECT_EQ(border.width, 2u);
    EXPECT_EQ(border.samples, std::vector<float>(16)) << "the border alone";
    EXPECT_TRUE(halve_image(short_rgba).samples.empty());
    EXPECT_TRUE(warp_affine(short_rgba, 4, 4, Affine{0.1, 0, 0, 0.1, 0, 0}, 1)->samples == std::vector<float>(64));
}

}  // namespace
}  // namespace compositor
