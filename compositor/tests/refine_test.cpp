/*
 * Runs the choker, outline, bevel, median and denoise effects on small painted pictures and checks
 * chosen pixels. Two kinds of check recur: settings too weak to matter must return the picture bit
 * for bit, and extreme settings must be capped or at least stay finite. The pictures are laid out
 * so that the expected pixels can be counted by hand from the effect's radius.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "compositor/effect_op.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using namespace ops;
using testing::applied;
using testing::plain_context;
using testing::Px;

// The three colour channels differ, so a mix-up between them would show.
const Px kOpaque{0.5f, 0.4f, 0.3f, 1};

// An opaque square [x0, x1) × [y0, y1) on a transparent picture.
FloatImage square(std::size_t side, std::size_t x0, std::size_t x1, std::size_t y0, std::size_t y1) {
    return testing::painted(side, side, [&](std::size_t x, std::size_t y) {
        return x >= x0 && x < x1 && y >= y0 && y < y1 ? kOpaque : Px{};
    });
}

// The upper bound is excluded on both axes: inside(x, y, 1, 6) holds for pixels 1 to 5.
bool inside(std::size_t x, std::size_t y, std::size_t lo, std::size_t hi) {
    return x >= lo && x < hi && y >= lo && y < hi;
}

// Amounts of either sign below half a pixel, and NaN, must not touch a single bit.
TEST(Choker, LeavesPicturesAloneBelowHalfAPixel) {
    const FloatImage picture = testing::varied(8, 8);
    for (const float amount : {0.0f, 0.4f, -0.4f, NAN}) {
        EXPECT_TRUE(testing::same_bits(applied(Choker{amount}, picture, plain_context(8, 8)), picture)) << amount;
    }
}

TEST(Choker, ShrinksAndGrowsBySquares) {
    // The picture is opaque right up to its border, yet it loses one pixel on each side, so the
    // area outside counts as transparent here.
    const FloatImage shrunk = applied(Choker{1}, testing::solid(7, 7, kOpaque), plain_context(7, 7));
    for (std::size_t y = 0; y < 7; ++y) {
        for (std::size_t x = 0; x < 7; ++x) testing::expect_px(shrunk, x, y, inside(x, y, 1, 6) ? kOpaque : Px{}, 0);
    }
    // A negative amount grows: the square on pixels 5 and 6 reaches two further each way, to 3 to
    // 8. The corners are filled too, since the reach is a square and not a circle.
    const FloatImage grown = applied(Choker{-2}, square(12, 5, 7, 5, 7), plain_context(12, 12));
    for (std::size_t y = 0; y < 12; ++y) {
        for (std::size_t x = 0; x < 12; ++x) testing::expect_px(grown, x, y, inside(x, y, 3, 9) ? kOpaque : Px{}, 0);
    }
    // The radius stops at 64 pixels.
    const FloatImage far = applied(Choker{-1000}, square(140, 69, 70, 69, 70), plain_context(140, 140));
    EXPECT_EQ(far.pixel(5, 69)[3], 1.0f);
    EXPECT_EQ(far.pixel(4, 69)[3], 0.0f);
}

TEST(Outline, DrawsItsColourBehindTheEdge) {
    const FloatImage layer = square(16, 6, 10, 6, 10);
    // A width of 0.2 or a fully transparent colour draws nothing, while 0.25 already does.
    EXPECT_TRUE(testing::same_bits(applied(Outline{{1, 0, 0, 1}, 0.2f}, layer, plain_context(16, 16)), layer));
    EXPECT_TRUE(testing::same_bits(applied(Outline{{1, 0, 0, 0}, 3}, layer, plain_context(16, 16)), layer));
    EXPECT_FALSE(testing::same_bits(applied(Outline{{1, 0, 0, 1}, 0.25f}, layer, plain_context(16, 16)), layer));
    const FloatImage out = applied(Outline{{1, 0, 0, 1}, 2}, layer, plain_context(16, 16));
    testing::expect_px(out, 7, 7, kOpaque, 0);  // the layer stays on top
    testing::expect_px(out, 5, 7, {1, 0, 0, 1}, 1e-6f);  // the band behind its edge
    testing::expect_px(out, 0, 0, {}, 0);  // far outside nothing
    // A width beyond any picture blurs the coverage into the clear edges repeated around it.
    EXPECT_TRUE(testing::same_bits(applied(Outline{{1, 0, 0, 1}, 1e30f}, layer, plain_context(16, 16)), layer));
    // The margin is asked for separately from the drawing and must stay above zero even here;
    // converting so large a float straight to an integer has no defined result.
    EXPECT_GT(Outline({{1, 0, 0, 1}, 1e30f}).margin(plain_context(16, 16)), 0u);
}

// The square covers rows 6 to 41, so the two rows compared are its first and last. With the light
// at angle 0 the first gets brighter than the plain colour and the last gets darker, while the
// centre, 18 pixels from the nearest edge, keeps its colour.
TEST(Bevel, LightsTheEdgeFacingTheLight) {
    const FloatImage layer = square(48, 6, 42, 6, 42);
    const FloatImage out = applied(Bevel{4, 0, 1}, layer, plain_context(48, 48));  // light from above
    EXPECT_GT(out.pixel(24, 6)[0], kOpaque.r);
    EXPECT_LT(out.pixel(24, 41)[0], kOpaque.r);
    testing::expect_px(out, 24, 24, kOpaque, 2e-5f);  // the flat middle
    testing::expect_px(out, 2, 2, {}, 0);  // transparency stays
    // Intensity is capped at 1, so 5 gives the very same bits.
    EXPECT_TRUE(testing::same_bits(applied(Bevel{4, 0, 5}, layer, plain_context(48, 48)), out));
    // A thickness beyond any picture leaves no slope to light.
    for (float v : applied(Bevel{1e30f, 0, 1}, layer, plain_context(48, 48)).samples) ASSERT_TRUE(std::isfinite(v));
    // No intensity, or a thickness of zero or less, turns the effect off.
    for (const Bevel& idle : {Bevel{4, 0, 0}, Bevel{0, 0, 1}, Bevel{-2, 0, 1}}) {
        EXPECT_TRUE(testing::same_bits(applied(idle, layer, plain_context(48, 48)), layer));
    }
}

// A dark picture with a bright vertical stripe two pixels wide at columns 4 and 5.
FloatImage stripe() {
    return testing::painted(10, 10, [](std::size_t x, std::size_t) {
        // The two alphas differ so that a test can tell from the alpha which pixel the median
        // picked.
        return x == 4 || x == 5 ? Px{0.9f, 0.9f, 0.9f, 1} : Px{0.1f, 0.1f, 0.1f, 0.5f};
    });
}

// The radius times the scale decides the window: 1.4 stays small, while 1.6, or 0.8 at scale 2,
// reaches the larger one. At column 4 a window of three spans columns 3 to 5 and finds 6 bright
// pixels of 9, so the stripe stays; a window of five spans columns 2 to 6 and finds only 10 of 25,
// so it goes. Infinity times a scale of 0 is the NaN case.
TEST(Median, TheWindowGrowsToFiveAtTwoPixels) {
    const struct {
        float radius;
        double scale;
        bool stripe_survives;
    } cases[] = {{0.3f, 1, true},  {1.4f, 1, true},    {1.6f, 1, false}, {100, 1, false},
                 {0.8f, 2, false}, {INFINITY, 0, true}};  // a pixel radius of NaN takes the small window
    for (const auto& c : cases) {
        const FloatImage out = applied(Median{c.radius}, stripe(), plain_context(10, 10, c.scale));
        EXPECT_EQ(out.pixel(4, 5)[0] > 0.5f, c.stripe_survives) << c.radius << " at scale " << c.scale;
        EXPECT_EQ(out.pixel(4, 5)[3], c.stripe_survives ? 1.0f : 0.5f);  // alpha travels with the pixel
    }
}

TEST(Median, RemovesSpecksAndKeepsFlatAreas) {
    FloatImage speck = testing::solid(5, 5, {0.1f, 0.1f, 0.1f, 1});
    // Fills the three colour values and leaves alpha at 1, so one pixel of the nine in the window
    // is bright.
    std::fill_n(speck.pixel(2, 2), 3, 1.0f);
    testing::expect_px(applied(Median{1}, speck, plain_context(5, 5)), 2, 2, {0.1f, 0.1f, 0.1f, 1}, 0);
    const FloatImage flat = testing::solid(6, 4, {0.3f, 0.2f, 0.1f, 0.7f});
    EXPECT_TRUE(testing::same_bits(applied(Median{2}, flat, plain_context(6, 4)), flat));
    // All neighbours of a lone pixel lie outside the picture. Counting them as transparent, as the
    // choker does, would clear it.
    const FloatImage one = testing::solid(1, 1, {0.3f, 0.2f, 0.1f, 0.7f});
    EXPECT_TRUE(testing::same_bits(applied(Median{2}, one, plain_context(1, 1)), one));
    const FloatImage picture = testing::varied(6, 6);
    EXPECT_TRUE(testing::same_bits(applied(Median{0}, picture, plain_context(6, 6)), picture));
}

// The flat picture is compared with a small tolerance because a weighted mean of equal values can
// still round.
TEST(Denoise, SmoothsWithinAnEdgeAndNotAcrossIt) {
    const FloatImage flat = testing::solid(7, 7, {0.3f, 0.2f, 0.1f, 0.8f});
    testing::expect_near_pictures(applied(Denoise{1}, flat, plain_context(7, 7)), flat, 1e-6f);
    const FloatImage edge = testing::painted(8, 4, [](std::size_t x, std::size_t) {
        return x < 4 ? Px{0, 0, 0, 1} : Px{1, 1, 1, 1};
    });
    const FloatImage out = applied(Denoise{1}, edge, plain_context(8, 4));
    // A plain mean over three columns would pull column 3 up to about a third; staying below 0.001
    // shows that pixels across the edge hardly count.
    EXPECT_LT(out.pixel(3, 1)[0], 1e-3f);
    EXPECT_GT(out.pixel(4, 1)[0], 0.999f);
    // The amount is capped at 1, so 3 gives identical bits, and an amount of 0 returns the picture
    // as it was.
    EXPECT_TRUE(testing::same_bits(applied(Denoise{3}, testing::varied(6, 6), plain_context(6, 6)),
                                   applied(Denoise{1}, testing::varied(6, 6), plain_context(6, 6))));
    const FloatImage picture = testing::varied(6, 6);
    EXPECT_TRUE(testing::same_bits(applied(Denoise{0}, picture, plain_context(6, 6)), picture));
}

}  // namespace
}  // namespace compositor
