/*
 * Runs the noise functions, the bilinear sampler and the distorting effects on small pictures and
 * checks where each output pixel comes from. Effects run through applied(), with a context giving
 * the layer's bounds and the layer point at the picture's corner. Coordinates are continuous, with
 * pixel centres at half steps, so most cases are chosen to make a source point land on a centre
 * and be checked against one known pixel. Bit equality is asked for where an effect has nothing to
 * do or two settings must act as one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "compositor/effect_op.hpp"
#include "hash.hpp"
#include "kernel_pictures.hpp"
#include "noise.hpp"
#include "warp_source.hpp"

namespace compositor {
namespace {

using namespace ops;
using testing::applied;
using testing::plain_context;
using testing::Px;

TEST(Noise, HashAndLattice) {
    EXPECT_EQ(hash01(0, 0, 0), 0.0f);
    float highest = 0;
    // Looks for a hash that rounds up to 1 when turned into a float, which would break the
    // half-open range 0 to 1.
    for (std::uint32_t i = 0; i < 100000; ++i) highest = std::max(highest, hash01(i, i * 7, i * 13));
    EXPECT_LT(highest, 1.0f);
    // At whole coordinates the noise is the lattice value itself. The negative coordinate is
    // hashed by its unsigned wrap-around, 4294967294.
    EXPECT_EQ(vnoise(3, -2, 9), hash01(3, std::uint32_t(-2), 9));
    // A whole phase picks a single seed, here 5 + 4 * 7919 = 31681.
    EXPECT_EQ(evolving(1.3f, 2.7f, 5, 4), vnoise(1.3f, 2.7f, 5 + 4 * 7919));
    EXPECT_EQ(fractal(5, 1, 1.3f, 2.7f, 0.4f), evolving(1.3f, 2.7f, 5, 0.4f));
    // The octave count is held between 1 and 10: 0 acts as 1 and 40 acts as 10.
    EXPECT_EQ(fractal(5, 0, 1.3f, 2.7f, 0.4f), fractal(5, 1, 1.3f, 2.7f, 0.4f));
    EXPECT_EQ(fractal(5, 40, 1.3f, 2.7f, 0.4f), fractal(5, 10, 1.3f, 2.7f, 0.4f));
    const float v = fractal(5, 4, 10.1f, -3.3f, 1.5f);
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1.0f);
}

TEST(Bilinear, BetweenPixelCentresTransparentOutside) {
    const FloatImage picture = testing::varied(4, 3);
    const WarpSource source(picture);
    // (2.5, 1.5) is the centre of pixel (2, 1), so no neighbour may mix in, not even by rounding.
    const Sample centre = source.bilinear(2.5f, 1.5f);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(centre[k], picture.pixel(2, 1)[k]);
    // The outer half pixel fades the edge pixel towards transparency.
    const Sample edge = source.bilinear(0.25f, 1.5f);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(edge[k], picture.pixel(0, 1)[k] * 0.75f, 1e-6f);
    // The first three points are centres just outside the 4 x 3 picture or level with them. The
    // NaN has to be caught before it becomes an index, as converting it to an integer is
    // undefined.
    for (const auto& [x, y] : {std::pair{-0.5f, 1.5f}, {4.5f, 1.5f}, {2.0f, 3.5f}, {1e9f, 0.0f}, {NAN, 1.0f}}) {
        for (float v : source.bilinear(x, y)) EXPECT_EQ(v, 0.0f) << x << ", " << y;
    }
}

TEST(PolarWarps, NothingToDoLeavesEverySample) {
    const FloatImage picture = testing::varied(9, 7);
    // Amounts of zero or less, radii too small to hold a pixel centre, and pins that are absent or
    // do not move. The nearest centres are about 0.71 from (4, 3), beyond both 0.4 and 0.3.
    const EffectOp idle[] = {Twirl{{4, 3}, 90, 0.4f},     Twirl{{4, 3}, 0, 5},           Bulge{{4, 3}, 0.5f, 0.3f},
                             Bulge{{4, 3}, 0, 5},         Turbulence{0, 3, 0, 1},        WaveWarp{0, 4, 0, 0},
                             RadialBlur{0, {4, 3}, true}, RadialBlur{-1, {4, 3}, false}, Puppet{},
                             Puppet{{{{1, 1}, {1, 1}}}}};
    for (const EffectOp& op : idle) {
        EXPECT_TRUE(testing::same_bits(applied(op, picture, plain_context(9, 7)), picture)) << effect_kernel(op).name();
    }
}

TEST(PolarWarps, MirrorFlipsExactlyAcrossItsLine) {
    const FloatImage picture = testing::varied(6, 4);
    // Angle 0 flips left and right about x = 3: the centre x + 0.5 goes to 5.5 - x, the centre of
    // column 5 - x. At 90 degrees rows flip about y = 2 in the same way.
    const FloatImage across = applied(Mirror{{3, 1}, 0}, picture, plain_context(6, 4));
    const FloatImage down = applied(Mirror{{0, 2}, 90}, picture, plain_context(6, 4));
    for (std::size_t y = 0; y < 4; ++y) {
        for (std::size_t x = 0; x < 6; ++x) {
            testing::expect_px(across, x, y, testing::at(picture, 5 - x, y), 1e-6f);
            testing::expect_px(down, x, y, testing::at(picture, x, 3 - y), 1e-6f);
        }
    }
}

TEST(PolarWarps, TwirlAndBulgeStayInsideTheirRadius) {
    const FloatImage picture = testing::varied(21, 21);
    for (const EffectOp& op : {EffectOp{Twirl{{10.5f, 10.5f}, 120, 6}}, EffectOp{Bulge{{10.5f, 10.5f}, 0.7f, 6}}}) {
        const FloatImage out = applied(op, picture, plain_context(21, 21));
        testing::expect_px(out, 10, 10, testing::at(picture, 10, 10), 1e-6f);  // the centre stays
        // This pixel's centre is about 11.3 from the middle, well past the radius of 6, so it must
        // be exact.
        testing::expect_px(out, 2, 2, testing::at(picture, 2, 2), 0);  // outside the radius
        EXPECT_FALSE(testing::same_bits(out, picture)) << effect_kernel(op).name();
    }
    // A bulge amount above 1 acts as 1.
    EXPECT_TRUE(testing::same_bits(applied(Bulge{{10, 10}, 4, 6}, picture, plain_context(21, 21)),
                                   applied(Bulge{{10, 10}, 1, 6}, picture, plain_context(21, 21))));
}

TEST(ProjectiveWarps, IdentityOpacityAndCollapse) {
    const FloatImage picture = testing::varied(8, 6);
    const EffectContext context{{0, 0, 8, 6}, {0, 0}, 1};
    EXPECT_TRUE(testing::same_bits(applied(Reposition{{3, 2}, {3, 2}, 1, 0, 1}, picture, context), picture));
    // Corners go row by row, top left, top right, bottom left, bottom right, and not around the
    // outline. The solved map rounds, hence the tolerance where Reposition is exact.
    testing::expect_near_pictures(
        applied(CornerPin{{Point{0, 0}, Point{8, 0}, Point{0, 6}, Point{8, 6}}}, picture, context), picture, 1e-5f);
    const FloatImage half = applied(Reposition{{3, 2}, {3, 2}, 1, 0, 0.5f}, picture, context);
    for (std::size_t i = 0; i < half.samples.size(); ++i) EXPECT_EQ(half.samples[i], picture.samples[i] * 0.5f);
    // Opacity is held to 0 to 1: 3 acts as 1, and the -1 below acts as 0.
    EXPECT_TRUE(testing::same_bits(applied(Reposition{{3, 2}, {3, 2}, 1, 0, 3}, picture, context), picture));
    // A scale of 0 and four corners on one point have no inverse map. They must give transparency,
    // not infinities or NaNs.
    for (const EffectOp& flat :
         {EffectOp{Reposition{{3, 2}, {3, 2}, 0, 0, 1}}, EffectOp{Reposition{{3, 2}, {3, 2}, 1, 0, -1}},
          EffectOp{CornerPin{{Point{4, 4}, Point{4, 4}, Point{4, 4}, Point{4, 4}}}}}) {
        for (float v : applied(flat, picture, context).samples) ASSERT_EQ(v, 0.0f) << effect_kernel(flat).name();
    }
    // A whole-pixel move.
    const FloatImage moved = applied(Reposition{{0, 0}, {2, 1}, 1, 0, 1}, picture, context);
    // The move is (2, 1), so output (5, 4) reads (3, 3), while output (1, 0) would need column -1.
    testing::expect_px(moved, 5, 4, testing::at(picture, 3, 3), 0);
    testing::expect_px(moved, 1, 0, {}, 0);
}

TEST(ProjectiveWarps, BehindTheHorizonIsTransparent) {
    // The top edge pinned wide and the bottom edge narrow folds the map's horizon into
    // the picture below it.
    const FloatImage picture = testing::solid(20, 20, {0.5f, 0.5f, 0.5f, 1});
    // The pinned sides run together at about (10, 5.56). Row 19 lies past that point, where the
    // map's divisor has changed sign, and row 1 lies inside the pinned shape.
    const FloatImage out = applied(CornerPin{{Point{0, 0}, Point{20, 0}, Point{9, 5}, Point{11, 5}}}, picture,
                                   EffectContext{{0, 0, 20, 20}, {0, 0}, 1});
    EXPECT_EQ(out.pixel(10, 19)[3], 0.0f);
    EXPECT_GT(out.pixel(10, 1)[3], 0.9f);
}

TEST(NoiseWarps, PhaseWavelengthAndAnchor) {
    const FloatImage picture = testing::varied(16, 12);
    const EffectContext context = plain_context(16, 12);
    // Only the fraction of the phase counts. Quarters are exact in binary, so whole turns compare
    // bit for bit; 0.3 and 1.3 round differently as floats and are only near.
    EXPECT_TRUE(testing::same_bits(applied(WaveWarp{2, 6, 30, 0.25f}, picture, context),
                                   applied(WaveWarp{2, 6, 30, 3.25f}, picture, context)));
    testing::expect_near_pictures(applied(WaveWarp{2, 6, 30, 0.3f}, picture, context),
                                  applied(WaveWarp{2, 6, 30, 1.3f}, picture, context), 1e-5f);
    EXPECT_TRUE(testing::same_bits(applied(WaveWarp{2, 6, 30, -0.25f}, picture, context),
                                   applied(WaveWarp{2, 6, 30, 0.75f}, picture, context)));
    // Wavelengths below 1 are raised to 1.
    EXPECT_TRUE(testing::same_bits(applied(WaveWarp{2, 0.1f, 30, 0}, picture, context),
                                   applied(WaveWarp{2, 1, 30, 0}, picture, context)));
    // The same layer padded by 3 more pixels gives the same pixels at the same layer points.
    const FloatImage padded = testing::painted(22, 18, [&](std::size_t x, std::size_t y) {
        return x >= 3 && x < 19 && y >= 3 && y < 15 ? testing::at(picture, x - 3, y - 3) : Px{};
    });
    // The bounds stay those of the layer and only the corner point moves: pixel (3, 3) of the
    // padded picture is layer point (0, 0). An effect that took its phase or noise from pixel
    // positions would shift with the padding.
    const EffectContext padded_context{context.bounds, {-3, -3}, 1};
    for (const EffectOp& op : {EffectOp{Turbulence{1.5f, 4, 0.3f, 8}}, EffectOp{WaveWarp{1.5f, 5, 60, 0.2f}}}) {
        const FloatImage a = applied(op, picture, context), b = applied(op, padded, padded_context);
        for (std::size_t y = 4; y < 8; ++y) {
            for (std::size_t x = 4; x < 12; ++x) testing::expect_px(b, x + 3, y + 3, testing::at(a, x, y), 1e-6f);
        }
    }
}

TEST(Tiles, OffsetScrollsInsideTheBox) {
    const FloatImage picture = testing::varied(10, 8);
    const EffectContext box{{2, 2, 6, 4}, {0, 0}, 1};  // columns 2..7, rows 2..5
    // The box's centre is (5, 4), so that offset moves nothing, and 11 is one box width of 6
    // further on, which wraps to the same picture.
    EXPECT_TRUE(testing::same_bits(applied(Offset{{5, 4}}, picture, box), picture));
    EXPECT_TRUE(testing::same_bits(applied(Offset{{11, 4}}, picture, box), picture));
    const FloatImage moved = applied(Offset{{6, 4}}, picture, box);
    for (std::size_t y = 0; y < 8; ++y) {
        for (std::size_t x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 8 && y >= 2 && y < 6;
            // A step of 1 reads one column to the right and wraps inside the box: column 2 reads
            // 3, and column 7 reads 2.
            const std::size_t sx = inside ? 2 + (x - 2 + 1) % 6 : x;
            testing::expect_px(moved, x, y, testing::at(picture, sx, y), 0);
        }
    }
    // Without bounds the whole picture wraps.
    const FloatImage whole = applied(Offset{{6, 4}}, picture, EffectContext{});
    testing::expect_px(whole, 9, 0, testing::at(picture, 0, 0), 0);
    // A box beyond the picture draws transparency from outside it.
    const FloatImage beyond = applied(Offset{{9, 4}}, picture, EffectContext{{6, 0, 8, 8}, {0, 0}, 1});
    testing::expect_px(beyond, 6, 0, {}, 0);  // from column 13
    testing::expect_px(beyond, 9, 0, testing::at(picture, 8, 0), 0);
}

TEST(Tiles, DizoreTileRepeatsTheBox) {
    const FloatImage picture = testing::varied(12, 4);
    const EffectContext box{{4, 0, 4, 4}, {0, 0}, 1};
    const FloatImage alone = applied(DizoreTile{1, 1, false}, picture, box);
    for (std::size_t y = 0; y < 4; ++y) {
        for (std::size_t x = 0; x < 12; ++x)
            testing::expect_px(alone, x, y, x >= 4 && x < 8 ? testing::at(picture, x, y) : Px{}, 0);
    }
    // The tiles on either side are flipped so that equal columns meet at the seams: column 3
    // repeats 4, and column 8 repeats 7.
    const FloatImage mirrored = applied(DizoreTile{3, 1, true}, picture, box);
    for (std::size_t y = 0; y < 4; ++y) {
        for (std::size_t i = 0; i < 4; ++i) {
            testing::expect_px(mirrored, 4 + i, y, testing::at(picture, 4 + i, y), 0);
            testing::expect_px(mirrored, i, y, testing::at(picture, 7 - i, y), 0);
            testing::expect_px(mirrored, 8 + i, y, testing::at(picture, 7 - i, y), 0);
        }
    }
    // Five tiles of 4 columns around the box already span -4 to 16, more than the 12 columns there
    // are, so further tiles change nothing.
    EXPECT_TRUE(testing::same_bits(applied(DizoreTile{9, 1, true}, picture, box),
                                   applied(DizoreTile{5, 1, true}, picture, box)));
}

TEST(Puppet, MovesRigidlyWithItsPins) {
    const FloatImage picture = testing::varied(12, 10);
    const EffectContext context = plain_context(12, 10);
    // All pins move by (2, 1), so one pin or two must give the same plain shift. The loops begin
    // where the source is still inside the picture.
    for (const Puppet& puppet : {Puppet{{{{4, 4}, {6, 5}}}}, Puppet{{{{2, 2}, {4, 3}}, {{9, 7}, {11, 8}}}}}) {
        const FloatImage out = applied(puppet, picture, context);
        for (std::size_t y = 1; y < 10; ++y) {
            for (std::size_t x = 2; x < 12; ++x)
                testing::expect_px(out, x, y, testing::at(picture, x - 2, y - 1), 1e-4f);
        }
    }
}

TEST(Puppet, TurnsWithItsPins) {
    // Two pins turned a quarter clockwise about (6, 6): the content turns with them.
    const FloatImage picture = testing::varied(13, 13);
    const FloatImage out = applied(Puppet{{{{4, 6}, {6, 4}}, {{8, 6}, {6, 8}}}}, picture, plain_context(13, 13));
    // Output (6.5, 4.5) comes from (4.5, 5.5), the same quarter turn undone.
    testing::expect_px(out, 6, 4, testing::at(picture, 4, 5), 1e-4f);
    // Undoing the turn sends (6.5, 8.5) to (8.5, 5.5) and (2.5, 6.5) to (6.5, 9.5), again pixel
    // centres. The second lies off the line between the moved pins, so the turn must carry the
    // content around them too.
    testing::expect_px(out, 6, 8, testing::at(picture, 8, 5), 1e-4f);
    testing::expect_px(out, 2, 6, testing::at(picture, 6, 9), 1e-4f);
}

TEST(RadialBlur, KeepsTheCentreAndUniformAreas) {
    const FloatImage picture = testing::varied(15, 15);
    const FloatImage zoomed = applied(RadialBlur{1, {7.5f, 7.5f}, true}, picture, plain_context(15, 15));
    // The blur's centre is this pixel's own centre, so every sample taken for it falls on the same
    // point.
    testing::expect_px(zoomed, 7, 7, testing::at(picture, 7, 7), 1e-6f);
    // Amounts above 1 act as 1.
    EXPECT_TRUE(testing::same_bits(zoomed, applied(RadialBlur{5, {7.5f, 7.5f}, true}, picture, plain_context(15, 15))));
    const Px grey{0.3f, 0.3f, 0.3f, 1};
    for (const bool zoom : {true, false}) {
        const FloatImage out =
            applied(RadialBlur{0.5f, {10, 10}, zoom}, testing::solid(20, 20, grey), plain_context(20, 20));
        // In an even area the averaged samples must add up to the same grey, whichever kind of
        // blur is used.
        testing::expect_px(out, 12, 9, grey, 1e-5f);
    }
    // Near the edge samples reach outside and bring in transparency.
    const FloatImage edge =
        applied(RadialBlur{1, {10, 10}, false}, testing::solid(20, 20, grey), plain_context(20, 20));
    // This corner pixel is about 13.4 from the centre while the sides are only 10 away, so the arc
    // it is averaged over leaves the picture.
    EXPECT_LT(edge.pixel(0, 19)[3], 1.0f);
}

}  // namespace
}  // namespace compositor
