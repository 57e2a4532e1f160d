/*
 * Checks the affine warp by reaching the same pixels in other ways: a plain bilinear loop over the
 * whole frame, blending a finished warp, sources halved beforehand and hand-written mixes of
 * neighbours. An Affine maps source to frame as X = a*x + c*y + e and Y = b*x + d*y + f, with
 * pixel centres at half coordinates. Several comparisons are bit for bit, so the order of the
 * float operations in the expected values is part of the test. The last test checks the halving
 * step by itself.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "compositor/cpu_steps.hpp"
#include "compositor/warp_affine.hpp"
#include "halve_image.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using testing::Px;

// A NaN sample differs from 0 and so counts as not transparent, while -0 passes. A picture without
// samples passes too, which is why the first test also checks the size.
bool transparent(const FloatImage& image) {
    for (float v : image.samples) {
        if (v != 0) return false;
    }
    return true;
}

TEST(WarpAffine, NothingToDrawGivesATransparentPicture) {
    const FloatImage source = testing::varied(6, 4);
    // The flat matrix has det 1*4 - 2*2 = 0 and thus no inverse; the nearly flat one has 1e-7 *
    // 1e-6 = 1e-13. NaN opacity fails both "<= 0" and "> 0", so it needs its own case. The far
    // move puts the 6 pixel wide source past the 8 pixel wide frame. Whatever the reason for
    // drawing nothing, the result is still a full 8 x 5 picture with 4 channels.
    const struct {
        const char* label;
        FloatImage source;
        Affine forward;
        float opacity;
    } cases[] = {
        {"opacity 0", source, {}, 0},
        {"opacity below 0", source, {}, -1},
        {"opacity NaN", source, {}, NAN},
        {"empty source", pictures::new_float_image(0, 4, 4, 0.0f), {}, 1},
        {"flat", source, {1, 2, 2, 4, 0, 0}, 1},
        {"nearly flat", source, {1e-7, 0, 0, 1e-6, 0, 0}, 1},
        {"not finite", source, {INFINITY, 0, 0, 1, 0, 0}, 1},
        {"far away", source, {1, 0, 0, 1, 100, 0}, 1},
    };
    for (const auto& c : cases) {
        const SharedImage out = warp_affine(c.source, 8, 5, c.forward, c.opacity);
        EXPECT_EQ(out->width, 8u) << c.label;
        EXPECT_EQ(out->height, 5u) << c.label;
        EXPECT_EQ(out->channels, 4u) << c.label;
        EXPECT_TRUE(transparent(*out)) << c.label;
    }
}

// A warp laid straight onto a picture gives what blending the frame warp onto it gives, bit
// for bit, in every blend mode.
TEST(WarpAffine, BlendingAsItWarpsMatchesBlendingTheFrameWarp) {
    const FloatImage source = testing::varied(12, 9);
    const double r = 0.6, cr = std::cos(r), sr = std::sin(r);
    // The cases cross each frame edge and cover both whole-pixel moves and sampled ones. The
    // minified one shrinks the area to 0.2 * 0.15 = 0.03, small enough for halving to come in.
    // With nothing to draw, the two ways must still agree.
    const struct {
        const char* label;
        Affine forward;
        float opacity;
    } cases[] = {
        {"inside, fractional", {1.3, 0, 0, 0.8, 3.25, 2.5}, 1},
        {"off the left edge", {1, 0, 0, 1, -5.5, 4}, 1},
        {"off the right edge", {1.1, 0, 0, 1.1, 15.4, 3}, 0.5f},
        {"off the top edge", {1, 0, 0, 1, 6.5, -4.75}, 1},
        {"off the bottom edge", {0.9, 0, 0, 0.9, 2, 14.5}, 1},
        {"past every edge", {2.5, 0, 0, 2.5, -6.1, -5.3}, 1},
        {"rotated", {cr, sr, -sr, cr, 9.5, 1.5}, 0.75f},
        {"minified", {0.2, 0, 0, 0.15, 4.5, 3.5}, 1},
        {"whole pixels, inside", {1, 0, 0, 1, 3, 2}, 0.5f},
        {"whole pixels, off two edges", {1, 0, 0, 1, -4, 13}, 1},
        {"far off the frame", {1, 0, 0, 1, 500.5, -300}, 1},
        {"whole pixels, far off", {1, 0, 0, 1, -40, 2}, 1},
        {"flat", {1, 2, 2, 4, 0, 0}, 1},
        {"opacity 0", {1, 0, 0, 1, 1.5, 0}, 0},
    };
    constexpr std::uint64_t kW = 20, kH = 17;
    const FloatImage below = testing::varied(kW, kH);
    for (const auto& c : cases) {
        const FloatImage frame = *warp_affine(source, kW, kH, c.forward, c.opacity);
        // Modes are cast from 0 to 27, so a mode added after them is tested only if this bound
        // grows with it.
        for (int m = 0; m < 28; ++m) {
            const auto mode = static_cast<model::BlendMode>(m);
            // Blending changes the picture in place, so each mode starts from fresh copies.
            SharedImage want(below), got(below);
            // The frame already carries the opacity from warp_affine; applying it here again would
            // count it twice.
            blend_onto(want, frame, mode);
            warp_blend_onto(got, source, c.forward, c.opacity, mode);
            EXPECT_TRUE(testing::same_bits(*got, *want)) << c.label << " in mode " << m;
        }
    }
}

// The warp worked out for every pixel of the frame in the warp's own arithmetic: halved
// while strongly shrunk, then each pixel the bilinear sample where its centre comes from,
// transparent past the source's edges.
FloatImage every_pixel_warp(const FloatImage& source, Affine m, std::size_t w, std::size_t h) {
    // The determinant is the factor by which the warp scales area. Callers must pass an invertible
    // matrix, as it is divided by below.
    double det = m.a * m.d - m.b * m.c;
    FloatImage src = source;
    for (std::uint32_t n = warp_halvings(det, source.width, source.height); n > 0; --n) {
        src = halve_image(src);
        // One pixel of the halved picture stands for two source pixels each way, so the linear
        // part doubles and det grows fourfold. e and f are in frame pixels and stay.
        m.a *= 2, m.b *= 2, m.c *= 2, m.d *= 2;
        det = m.a * m.d - m.b * m.c;
    }
    const double r = 1 / det;
    const double ia = r * m.d, ib = -r * m.b, ic = -r * m.c, id = r * m.a;
    const double ie = r * (m.c * m.f - m.d * m.e), jf = r * (m.b * m.e - m.a * m.f);
    // Positions stay doubles until they are known to lie inside. The large shears give values that
    // no std::size_t can hold, and converting those would be undefined.
    const auto tap = [&](double x, double y, int k) {
        if (x < 0 || y < 0 || x >= double(src.width) || y >= double(src.height)) return 0.0f;
        return src.pixel(std::size_t(x), std::size_t(y))[k];
    };
    FloatImage out = pictures::new_float_image(w, h, 4, 0.0f);
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            const double xc = double(x) + 0.5, yc = double(y) + 0.5;
            // For large shears these sums round, so adding the terms in another order would give
            // other bits.
            const double sx = (ic * yc + ia * xc) + ie, sy = (id * yc + ib * xc) + jf;
            // Taking off 0.5 measures from pixel centres. For sx = 3.25 this gives 2.75, so gx = 2
            // and fx = 0.75: a quarter of pixel 2 and three quarters of pixel 3.
            const double gx = std::floor(sx - 0.5), gy = std::floor(sy - 0.5);
            const auto fx = float((sx - 0.5) - gx), fy = float((sy - 0.5) - gy);
            for (int k = 0; k < 4; ++k) {
                const float top = (tap(gx + 1, gy, k) - tap(gx, gy, k)) * fx + tap(gx, gy, k);
                const float bottom = (tap(gx + 1, gy + 1, k) - tap(gx, gy + 1, k)) * fx + tap(gx, gy + 1, k);
                out.pixel(x, y)[k] = (bottom - top) * fy + top;
            }
        }
    }
    return out;
}

// Rows are only computed where their taps can reach the source; turns, mirrors, shears,
// strong shrinking and shears so large that their sums round lose nothing at the edges.
TEST(WarpAffine, EveryPixelIsTheBilinearSampleOfItsCentre) {
    const double r = 0.9, cr = std::cos(r), sr = std::sin(r);
    // In the big shears only the centre of row 0 maps back near the source, since c * 0.5 + e = 0.
    // With c = 2^57 the sum -2^56 + xc is rounded to multiples of 8, so xc = 0.5 counts as 0 and
    // 4.5 as 8; a row bound worked out exactly could miss such pixels. The 90 x 70 source has det
    // 0.0105 and is halved first.
    const struct {
        Affine m;
        std::size_t sw, sh;
    } cases[] = {
        {{cr, sr, -sr, cr, 12.5, 1.25}, 9, 7},         {{-cr, sr, sr, cr, 20.3, 6.1}, 9, 7},
        {{1.7, 0.4, -1.2, 0.3, 13, 4.5}, 9, 7},        {{0.6, -1.9, 1.1, 0.2, 3.5, 24.2}, 9, 7},
        {{1, 0, 0, -1.25, 5.5, 14.75}, 9, 7},          {{3, 0, 0.5, 2, -1.5, -2.25}, 9, 7},
        {{0.11, 0.03, -0.02, 0.09, 3.3, 4.1}, 90, 70}, {{1, 0, 0x1p40, 1, -0x1p39, 0}, 40, 2},
        {{1, 0, 0x1p50, 1, -0x1p49, 0}, 40, 2},        {{1, 0, 0x1p57, 1, -0x1p56, 0}, 40, 2},
        {{1, 0, 0x1p60, 1, -0x1p59, 0}, 40, 64},
    };
    constexpr std::size_t kW = 64, kH = 28;
    for (const auto& c : cases) {
        const FloatImage source = testing::varied(c.sw, c.sh);
        const FloatImage want = every_pixel_warp(source, c.m, kW, kH);
        EXPECT_TRUE(testing::same_bits(*warp_affine(source, kW, kH, c.m, 1), want))
            << c.m.a << "," << c.m.b << "," << c.m.c << "," << c.m.d << "," << c.m.e << "," << c.m.f;
    }
}

TEST(WarpAffine, WholePixelMovesCopyExactly) {
    const FloatImage source = testing::varied(6, 5);
    const FloatImage out = *warp_affine(source, 10, 8, Affine{1, 0, 0, 1, 3, -2}, 0.5f);
    for (std::size_t y = 0; y < 8; ++y) {
        for (std::size_t x = 0; x < 10; ++x) {
            // The source shows in columns 3 to 8 and rows 0 to 2. Testing x >= 3 first keeps the
            // unsigned x - 3 below from wrapping.
            const bool inside = x >= 3 && x < 9 && y + 2 < 5;
            Px want{};
            if (inside) {
                const Px p = testing::at(source, x - 3, y + 2);
                // Opacity scales colour and alpha alike, as premultiplied pixels need.
                want = {0.5f * p.r, 0.5f * p.g, 0.5f * p.b, 0.5f * p.a};
            }
            testing::expect_px(out, x, y, want, 0);
        }
    }
}

// Whole-pixel moves are copied row by row; a shear too small to move any sample position
// takes the general path to the same pixels.
TEST(WarpAffine, RowCopiesAgreeWithTheGeneralWarp) {
    const FloatImage small = testing::varied(7, 5), large = testing::varied(14, 11);
    // The source is held by reference, so small and large must outlive the table. The offsets of
    // the last case are there because -1e300 fits no integer type: the move has to be ruled out
    // before it is converted.
    const struct {
        const char* label;
        const FloatImage& source;
        double dx, dy;
        float opacity;
        bool shows;
    } cases[] = {
        {"inside", small, 2, 1, 1, true},
        {"in place", small, 0, 0, 0.25f, true},
        {"past the top left", small, -3, -2, 1, true},
        {"past the bottom right", small, 6, 5, 0.5f, true},
        {"cut on every side", large, -2, -1, 0.75f, true},
        {"just off the left", small, -7, 0, 1, false},
        {"just off the bottom", small, 0, 8, 1, false},
        {"far away", small, -1e300, 1e18, 1, false},
    };
    for (const auto& c : cases) {
        const FloatImage rows = *warp_affine(c.source, 10, 8, Affine{1, 0, 0, 1, c.dx, c.dy}, c.opacity);
        // b = 1e-300 means the matrix is no longer a pure move, yet its share vanishes when added
        // to ordinary coordinates.
        const FloatImage general = *warp_affine(c.source, 10, 8, Affine{1, 1e-300, 0, 1, c.dx, c.dy}, c.opacity);
        ASSERT_EQ(rows.samples.size(), general.samples.size()) << c.label;
        EXPECT_TRUE(rows.samples == general.samples) << c.label;
        // Without this, two wrongly empty pictures would agree and pass.
        EXPECT_EQ(!transparent(rows), c.shows) << c.label;
    }
}

// The centre of frame pixel x falls on the border between source pixels x - 1 and x, so both weigh
// one half. The first and last frame pixels mix with the transparent outside, which makes the
// result 6 wide from 5.
TEST(WarpAffine, AHalfPixelMoveMixesNeighbours) {
    const FloatImage source = testing::varied(5, 1);
    const FloatImage out = *warp_affine(source, 6, 1, Affine{1, 0, 0, 1, 0.5, 0}, 1);
    for (std::size_t x = 0; x < 6; ++x) {
        const Px here = x < 5 ? testing::at(source, x, 0) : Px{};
        const Px left = x > 0 ? testing::at(source, x - 1, 0) : Px{};
        const auto mix = [](float p, float l) { return (p - l) * 0.5f + l; };
        testing::expect_px(out, x, 0,
                           {mix(here.r, left.r), mix(here.g, left.g), mix(here.b, left.b), mix(here.a, left.a)}, 1e-6f);
    }
}

TEST(WarpAffine, StrongShrinkingHalvesFirst) {
    const FloatImage source = testing::varied(40, 30);
    // det 0.01 halves three times (0.04, 0.16, 0.64).
    const FloatImage thrice = halve_image(halve_image(halve_image(source)));
    // Doubling is exact in binary, so 0.1 doubled three times is the same double as 0.8 and the
    // bits can match. The move stays 1.
    EXPECT_TRUE(testing::same_bits(*warp_affine(source, 8, 6, Affine{0.1, 0, 0, 0.1, 1, 1}, 1),
                                   *warp_affine(thrice, 8, 6, Affine{0.8, 0, 0, 0.8, 1, 1}, 1)));
    // 0.49 squared is 0.2401, just under 0.25, so one halving takes place.
    EXPECT_TRUE(testing::same_bits(*warp_affine(source, 30, 20, Affine{0.49, 0, 0, 0.49, 0, 0}, 1),
                                   *warp_affine(halve_image(source), 30, 20, Affine{0.98, 0, 0, 0.98, 0, 0}, 1)));
    // A scale of exactly 0.25 in area samples between neighbours without halving.
    const FloatImage quarter = *warp_affine(source, 20, 15, Affine{0.5, 0, 0, 0.5, 0, 0}, 1);
    // Both sides are the mean of the same four pixels and differ only in rounding, so this check
    // depends on the values that varied gives.
    EXPECT_FALSE(testing::same_bits(quarter, *warp_affine(halve_image(source), 20, 15, Affine{}, 1)));
    for (std::size_t y = 0; y < 15; ++y) {
        for (std::size_t x = 0; x < 20; ++x) {
            // The centre x + 0.5 maps to 2x + 1, midway between source pixels 2x and 2x + 1. The
            // mix sums in the warp's own order, which allows a tolerance of 0.
            const Px p00 = testing::at(source, 2 * x, 2 * y), p10 = testing::at(source, 2 * x + 1, 2 * y);
            const Px p01 = testing::at(source, 2 * x, 2 * y + 1), p11 = testing::at(source, 2 * x + 1, 2 * y + 1);
            const auto mix = [](float a, float b, float c, float d) {
                const float top = (b - a) * 0.5f + a, bottom = (d - c) * 0.5f + c;
                return (bottom - top) * 0.5f + top;
            };
            testing::expect_px(quarter, x, y,
                               {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                                mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a)},
                               0);
        }
    }
    // A picture one pixel wide is never halved.
    const FloatImage column = testing::varied(1, 30);
    // An area scale of 0.1 would otherwise call for halving. Row y comes from 10y + 5, halfway
    // between the centres of pixels 10y + 4 and 10y + 5.
    const FloatImage thin = *warp_affine(column, 1, 3, Affine{1, 0, 0, 0.1, 0, 0}, 1);
    for (std::size_t y = 0; y < 3; ++y) {
        const Px p = testing::at(column, 0, 10 * y + 4), q = testing::at(column, 0, 10 * y + 5);
        testing::expect_px(
            thin, 0, y,
            {(q.r - p.r) * 0.5f + p.r, (q.g - p.g) * 0.5f + p.g, (q.b - p.b) * 0.5f + p.b, (q.a - p.a) * 0.5f + p.a},
            1e-6f);
    }
}

// Frame pixel x comes from 5 - (x + 0.5), the centre of pixel 4 - x. det is -1, so its size and
// not its sign must decide about halving.
TEST(WarpAffine, MirroringWorksLikeAnyOtherTransform) {
    const FloatImage source = testing::varied(5, 3);
    const FloatImage out = *warp_affine(source, 5, 3, Affine{-1, 0, 0, 1, 5, 0}, 1);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 5; ++x) testing::expect_px(out, x, y, testing::at(source, 4 - x, y), 1e-6f);
    }
}

// Five pixels halve to three, rounded up, and the last column and row have no partner. They are
// divided by the number of pixels present: dividing by four would lower the alpha of 1 and fade
// the edges. At (0, 0) the third channel averages 0, 0, 0 and 1 to 0.25.
TEST(HalveImage, OddEdgesAverageWhatTheyHave) {
    const FloatImage source = testing::painted(5, 5, [](std::size_t x, std::size_t y) {
        return Px{float(x), float(y), float(x * y), 1};
    });
    const FloatImage half = halve_image(source);
    ASSERT_EQ(half.width, 3u);
    ASSERT_EQ(half.height, 3u);
    testing::expect_px(half, 0, 0, {0.5f, 0.5f, 0.25f, 1}, 0);
    testing::expect_px(half, 2, 0, {4, 0.5f, 2, 1}, 0);  // (4, 0) and (4, 1)
    testing::expect_px(half, 2, 2, {4, 4, 16, 1}, 0);  // (4, 4) alone
}

}  // namespace
}  // namespace compositor
