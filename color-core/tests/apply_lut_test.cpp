/*
 * Checks how apply_lut takes a colour through the shaper and the cube, and that tables of the
 * wrong shape leave the colour as it was. identity_cube and with_cube build a table whose output
 * equals its input within the domain; a test then changes one part and compares with values worked
 * out by hand. Interpolated results get a small tolerance, while colours that must come back
 * untouched are compared exactly.
 */
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "color-core/apply_lut.hpp"

namespace {

using namespace color_core;

// Red varies fastest, so entry r + n * (g + n * b) holds that corner; with n = 3, entry 1 is {0.5,
// 0, 0}. n must be at least 2, or the scale is zero.
Table3d identity_cube(std::size_t n) {
    Table3d cube{.size = n};
    for (std::size_t b = 0; b < n; ++b) {
        for (std::size_t g = 0; g < n; ++g) {
            for (std::size_t r = 0; r < n; ++r) {
                const float s = float(n - 1);
                cube.data.push_back({float(r) / s, float(g) / s, float(b) / s});
            }
        }
    }
    return cube;
}

// domain_min keeps its default, which the expected values take to be 0.
Lut with_cube(Table3d cube) {
    Lut lut;
    lut.domain_max = {1, 1, 1};
    lut.cube_range = {0, 1};
    lut.cube = std::move(cube);
    return lut;
}

void expect_rgb(const Rgb& got, const Rgb& want, const char* label) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 1e-6f) << label << " channel " << c;
}

TEST(ApplyLut, IdentityCubeClampsToItsDomain) {
    const Lut lut = with_cube(identity_cube(3));
    // With three points per axis, 0.3 lies at position 0.6 on each axis, a tie between the
    // fractions. NaN in red ends at the lower bound 0 and leaves the other channels alone.
    const struct {
        const char* label;
        Rgb in, out;
    } cases[] = {
        {"inside", {0.2f, 0.7f, 0.4f}, {0.2f, 0.7f, 0.4f}},
        {"equal fractions", {0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}},
        {"beyond", {1.5f, -0.2f, 1}, {1, 0, 1}},
        {"not a number", {NAN, 0.5f, 0.5f}, {0, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) expect_rgb(apply_lut(lut, c.in), c.out, c.label);
}

TEST(ApplyLut, TheTopOfTheDomainReachesTheLastPoint) {
    Table3d cube = identity_cube(2);
    // The last entry is the corner at {1, 1, 1}. Changing it shows that the top of the domain
    // reads that very point.
    cube.data.back() = {0.9f, 0.8f, 0.7f};
    expect_rgb(apply_lut(with_cube(cube), {1, 1, 1}), {0.9f, 0.8f, 0.7f}, "corner");
    Lut scaled = with_cube(identity_cube(2));
    scaled.domain_min = {-1, -1, -1};
    // Over -1..1 the input 0 maps to (0 + 1) / 2 = 0.5, while 1 and -1 map to the two ends.
    expect_rgb(apply_lut(scaled, {0, 1, -1}), {0.5f, 1, 0}, "domain -1..1");
}

TEST(ApplyLut, ShaperOutputIsNotClampedUnlessACubeFollows) {
    Lut lut;
    lut.domain_max = {1, 1, 1};
    // The three entries sit at 0, 0.5 and 1. Blue 0.25 lies halfway between the first two, and its
    // column runs from 0 to 1, so it gives 0.5.
    lut.shaper = Table1d{3, {{0, 0, 0}, {0.5f, 0.25f, 1}, {2, 1, 1}}};
    expect_rgb(apply_lut(lut, {1, 0.5f, 0.25f}), {2, 0.25f, 0.5f}, "shaper only");
    lut.cube = identity_cube(2);
    lut.cube_range = {0, 1.5f};
    // The cube takes 0..1.5: red 2 clamps to the top and gives 1, and green 0.25 becomes 0.25 /
    // 1.5.
    expect_rgb(apply_lut(lut, {1, 0.5f, 0.25f}), {1, 0.25f / 1.5f, 0.5f / 1.5f}, "shaper then cube");
}

TEST(ApplyLut, TetrahedraFollowTheOrderOfTheFractions) {
    // A cube whose output is r + 2g + 4b of the corner: linear, so every tetrahedron agrees.
    Table3d cube{.size = 2};
    for (int b = 0; b < 2; ++b) {
        for (int g = 0; g < 2; ++g) {
            for (int r = 0; r < 2; ++r) cube.data.push_back({float(r + 2 * g + 4 * b), 0, 0});
        }
    }
    const Lut lut = with_cube(cube);
    // One point for each of the six orders of red, green and blue. The first should give 0.7 + 0.8
    // + 0.4 = 1.9.
    const Rgb points[] = {{0.7f, 0.4f, 0.1f}, {0.7f, 0.1f, 0.4f}, {0.4f, 0.1f, 0.7f},
                          {0.1f, 0.4f, 0.7f}, {0.1f, 0.7f, 0.4f}, {0.4f, 0.7f, 0.1f}};
    for (const Rgb& p : points) {
        EXPECT_NEAR(apply_lut(lut, p)[0], p[0] + 2 * p[1] + 4 * p[2], 1e-5f) << p[0] << " " << p[1] << " " << p[2];
    }
}

TEST(ApplyLut, MisShapedTablesGiveTheColourBack) {
    // Two channels lie outside the domain, so even a mere clamp would break the exact comparison.
    const Rgb colour{0.3f, 1.5f, -0.2f};
    // The huge size has a cube of 2^120, which does not fit 64 bits; it must still be refused.
    const struct {
        const char* label;
        std::optional<Table1d> shaper;
        std::optional<Table3d> cube;
    } cases[] = {
        {"cube of size 1", std::nullopt, Table3d{1, {{0.5f, 0.5f, 0.5f}}}},
        {"cube of size 0", std::nullopt, Table3d{}},
        {"cube short of entries", std::nullopt, Table3d{3, identity_cube(2).data}},
        {"cube with entries left over", std::nullopt, Table3d{2, identity_cube(3).data}},
        {"huge cube size", std::nullopt, Table3d{std::size_t(1) << 40, identity_cube(2).data}},
        {"shaper of size 1", Table1d{1, {{1, 1, 1}}}, std::nullopt},
        {"shaper short of entries", Table1d{4, {{0, 0, 0}, {1, 1, 1}}}, identity_cube(2)},
    };
    for (const auto& c : cases) {
        const Lut lut{.domain_max = {1, 1, 1}, .cube_range = {0, 1}, .shaper = c.shaper, .cube = c.cube};
        EXPECT_FALSE(well_shaped(lut)) << c.label;
        EXPECT_FALSE(CheckedLut::check(lut)) << c.label;
        EXPECT_EQ(apply_lut(lut, colour), colour) << c.label;
        // The last case has a sound cube behind a bad shaper, so it is left out here.
        if (c.cube && !c.shaper) {
            const Rgb point{0.9f, 0.9f, 0.9f};
            EXPECT_EQ(sample_cube(*c.cube, point), point) << c.label;
        }
    }
    const Lut good = with_cube(identity_cube(2));
    EXPECT_TRUE(well_shaped(good));
    const auto checked = CheckedLut::check(good);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->apply({0.25f, 1.5f, -1}), apply_lut(good, {0.25f, 1.5f, -1}));
}

}  // namespace
