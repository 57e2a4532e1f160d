/*
 * Checks the numbers that are worked out from an operation and its EffectContext before a kernel
 * runs. The context gives the layer's box, the origin of the picture and the scale; points in
 * layer units become pixels by subtracting the origin and multiplying by the scale. The tests
 * cover the inverse maps of corner pin and reposition, moved puppet pins, timecode digits, wipe
 * fronts and the packed rows of the paint looks. Expected values are worked out by hand, with
 * degenerate input next to the ordinary cases.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "compositor/effect_params.hpp"
#include "kernel_pictures.hpp"
#include "model/limits.hpp"

namespace compositor {
namespace {

using namespace ops;
using testing::plain_context;

// The first three columns hold the map from output to source. The fourth carries extras: the first
// row has the opacity, and the second is 1 for a usable map and 0 in the all-zero rows that stand
// for no map.
void expect_rows(const MapRows& got, const MapRows& want, float tolerance) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[r][c], want[r][c], tolerance) << "row " << r << " value " << c;
    }
}

const MapRows kIdentity{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0}}};

TEST(CornerPinParams, TheBoxOwnCornersGiveTheIdentity) {
    // The box starts at (2, 3) and is 10 by 8, so its corners lie at x 2 and 12 and y 3 and 11.
    // Corners go top left, top right, bottom left, bottom right.
    const EffectContext context{{2, 3, 10, 8}, {0, 0}, 1};
    expect_rows(corner_pin_params(CornerPin{{Point{2, 3}, Point{12, 3}, Point{2, 11}, Point{12, 11}}}, context, 20, 20),
                kIdentity, 1e-6f);
    // Four corners on one point have no inverse, so the rows must be exactly zero, hence the
    // tolerance of 0.
    expect_rows(corner_pin_params(CornerPin{{Point{5, 5}, Point{5, 5}, Point{5, 5}, Point{5, 5}}}, context, 20, 20), {},
                0);
    // Shifted corners: the inverse takes the output back by the shift.
    const MapRows moved =
        corner_pin_params(CornerPin{{Point{4, 3}, Point{14, 3}, Point{4, 11}, Point{14, 11}}}, context, 20, 20);
    EXPECT_NEAR(moved[0][2], -2, 1e-5f);
    // A true perspective: the output's corners map onto the box's corners.
    const MapRows p = corner_pin_params(CornerPin{{Point{0, 0}, Point{10, 2}, Point{1, 9}, Point{8, 7}}},
                                        plain_context(10, 10), 10, 10);
    // A perspective map yields homogeneous coordinates, so both values must be divided by w.
    // Without that division only maps whose last row is 0, 0, 1 would come out right.
    const auto source = [&](float x, float y) {
        const float w = p[2][0] * x + p[2][1] * y + p[2][2];
        return std::pair{(p[0][0] * x + p[0][1] * y + p[0][2]) / w, (p[1][0] * x + p[1][1] * y + p[1][2]) / w};
    };
    // (8, 7) is the pinned bottom right corner, so it must draw from the box's own corner (10,
    // 10).
    const auto [bx, by] = source(8, 7);
    EXPECT_NEAR(bx, 10, 1e-4f);
    EXPECT_NEAR(by, 10, 1e-4f);
    const auto [tx, ty] = source(10, 2);
    EXPECT_NEAR(tx, 10, 1e-4f);
    EXPECT_NEAR(ty, 0, 1e-4f);
}

TEST(RepositionParams, IdentityZeroScaleAndOpacity) {
    const EffectContext context = plain_context(10, 10);
    expect_rows(reposition_params(Reposition{{3, 4}, {3, 4}, 1, 0, 1}, context), kIdentity, 1e-6f);
    // Scale 0 cannot be inverted and gives the same all-zero rows as collapsed corners, whatever
    // the rotation and opacity.
    expect_rows(reposition_params(Reposition{{3, 4}, {3, 4}, 0, 30, 1}, context), {}, 0);
    EXPECT_EQ(reposition_params(Reposition{{3, 4}, {3, 4}, 1, 0, 2}, context)[0][3], 1.0f);
    EXPECT_EQ(reposition_params(Reposition{{3, 4}, {3, 4}, 1, 0, -1}, context)[0][3], 0.0f);
    // Twice the size about (5, 5): the output (7, 5) draws from (6, 5).
    const MapRows twice = reposition_params(Reposition{{5, 5}, {5, 5}, 2, 0, 1}, context);
    // The offset from the centre is halved on the way back: 5 + (7 - 5) / 2 = 6.
    EXPECT_NEAR(twice[0][0] * 7 + twice[0][1] * 5 + twice[0][2], 6, 1e-6f);
    // A quarter turn clockwise on screen about (5, 5): the output (5, 7) draws from (7, 5).
    const MapRows turned = reposition_params(Reposition{{5, 5}, {5, 5}, 1, 90, 1}, context);
    EXPECT_NEAR(turned[0][0] * 5 + turned[0][1] * 7 + turned[0][2], 7, 1e-5f);
    EXPECT_NEAR(turned[1][0] * 5 + turned[1][1] * 7 + turned[1][2], 5, 1e-5f);
}

TEST(PuppetParams, PinsThatHaveNotMovedGiveNothing) {
    const EffectContext context{{0, 0, 10, 10}, {-1, -2}, 2};
    EXPECT_FALSE(puppet_params({}, context));
    // Shifts of 0.00005 count as not moved, while the 0.0002 below is enough to return pins.
    EXPECT_FALSE(puppet_params({{{1, 1}, {1.00005f, 0.99995f}}, {{3, 3}, {3, 3}}}, context));
    const auto moved = puppet_params({{{1, 1}, {1.0002f, 1}}, {{3, 3}, {3, 3}}}, context);
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->size(), 2u);
    // A single moved pin brings back the whole list, including the pins at rest. In pixels, (3, 3)
    // is ((3 + 1) * 2, (3 + 2) * 2) = (8, 10).
    EXPECT_EQ((*moved)[1].rest, (Point{8, 10}));
    EXPECT_EQ((*moved)[1].current, (Point{8, 10}));
    // A direct caller's pins beyond the bound are dropped, moved or not.
    std::vector<PuppetPin> many(1000, {{3, 3}, {3, 3}});
    // The bound is applied before looking for movement: moving only the last of 1000 pins gives
    // nothing, moving the first gives a full list.
    many.back().current = {4, 4};
    EXPECT_FALSE(puppet_params(many, context));
    many.front().current = {4, 4};
    const auto bounded = puppet_params(many, context);
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->size(), model::kMaxPuppetPins);
}

TEST(TimecodeParams, DigitsOfTheFrameCount) {
    const struct {
        double time;
        float fps;
        std::array<float, 8> digits;
    } cases[] = {
        {3725.5, 25, {0, 1, 0, 2, 0, 5, 1, 2}},
        {3725.48, 25, {0, 1, 0, 2, 0, 5, 1, 2}},
        {-3, 25, {}},
        {INFINITY, 25, {}},
        {NAN, 25, {}},
        {1.5, 29.97f, {0, 0, 0, 0, 0, 1, 1, 5}},
        {7, 0, {0, 0, 0, 0, 0, 7, 0, 0}},
        {7, 0.3f, {0, 0, 0, 0, 0, 7, 0, 0}},
        {0.5, 500, {0, 0, 0, 0, 0, 0, 2, 0}},  // 120 frames at 240 per second: last two digits
        {100 * 3600 + 61, 30, {0, 0, 0, 1, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto rows = timecode_params(Timecode{{}, {}, c.time, 10, c.fps}, plain_context(10, 10));
        // The digits start at the third row, four to a row, so digit 5 is rows[3][1].
        for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[2 + i / 4][i % 4], c.digits[i]) << c.time << " at " << c.fps;
    }
    // Centred on the position; digits at least 4 pixels high.
    const auto rows = timecode_params(Timecode{{}, {50, 20}, 0, 1, 25}, plain_context(100, 40));
    EXPECT_EQ(rows[0][2], 4.0f);
    EXPECT_FLOAT_EQ(rows[0][3], 2.4f);
    // Size 1 is raised to 4, which makes a digit 2.4 wide. The whole text takes 9.5 digit widths,
    // so its left edge is 50 - 11.4 = 38.6, rounded to pixel 39.
    EXPECT_EQ(rows[0][0], std::round(50 - 9.5f * 2.4f / 2));
    EXPECT_EQ(rows[0][1], 18.0f);
}

// The front is measured from the box's centre, here x 20. It starts a feather's width before the
// left edge, -20 - 6 = -26, so the soft band is still outside the box, and it ends at the right
// edge, 20.
TEST(WipeParams, TheLinearFrontCrossesTheBox) {
    const EffectContext context = plain_context(40, 20);
    const WipeParams start = wipe_params(Wipe{LinearWipe{0, 6}, 0}, context, 40, 20);
    const WipeParams end = wipe_params(Wipe{LinearWipe{0, 6}, 1}, context, 40, 20);
    EXPECT_FLOAT_EQ(start.a, -20 - 6);
    EXPECT_FLOAT_EQ(end.a, 20);
    EXPECT_FLOAT_EQ(start.anchor_x, 20);
    EXPECT_FLOAT_EQ(start.b, 6);
    // A feather of 0 is raised to 1, and an angle of -90 wraps to 270.
    EXPECT_EQ(wipe_params(Wipe{LinearWipe{0, 0}, 0.5f}, context, 40, 20).b, 1.0f);
    EXPECT_EQ(wipe_params(Wipe{RadialWipe{-90, {}}, 0.5f}, context, 40, 20).a, 270.0f);
    const WipeParams blocks = wipe_params(Wipe{BlockWipe{0.3f, 77}, 2}, context, 40, 20);
    EXPECT_EQ(blocks.a, 1.0f);
    EXPECT_EQ(blocks.completion, 1.0f);
    // The seed travels as raw bits inside a float, so it must be read back with bit_cast;
    // converting the float's value would give another number.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(blocks.b), 77u);
}

TEST(PaintParams, RowsByLook) {
    // At scale 2 the box {1, 1, 4, 3} becomes {2, 2, 8, 6} in pixels, the second row of each look.
    // Points scale in the same way, while the noise settings pass through as they are.
    const EffectContext context{{1, 1, 4, 3}, {0, 0}, 2};
    const auto checkers = paint_params(Paint{CheckersLook{0.2f, {1, 0, 0}, {0, 0, 1}}}, context, 20, 20);
    ASSERT_EQ(checkers.size(), 5u);
    EXPECT_EQ(checkers[0], (ParamRow{3, 0, 0, 0}));
    EXPECT_EQ(checkers[1], (ParamRow{2, 2, 8, 6}));
    EXPECT_EQ(checkers[2][0], 1.0f);  // cells never below a pixel
    EXPECT_EQ(checkers[4], (ParamRow{0, 0, 1, 0}));
    const auto ramp = paint_params(Paint{RampLook{true, {1, 2}, {3, 4}, {}, {}}}, context, 20, 20);
    EXPECT_EQ(ramp[0][3], 1.0f);
    EXPECT_EQ(ramp[2], (ParamRow{2, 4, 6, 8}));
    EXPECT_EQ(paint_params(Paint{NoiseLook{3, 1, 0, 4, 0.5f, 9}}, plain_context(5, 5), 5, 5)[2],
              (ParamRow{3, 1, 0, 4}));
    // With an empty box in the context, the whole 7 by 5 picture takes its place.
    EXPECT_EQ(paint_params(Paint{FourCornersLook{}}, EffectContext{}, 7, 5)[1], (ParamRow{0, 0, 7, 5}));
}

}  // namespace
}  // namespace compositor
