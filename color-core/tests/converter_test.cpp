/*
 * Checks the converters between profile colours and XYZ, the ink model behind the generic CMYK
 * profile, and black point compensation. make_converter is told which directions to prepare, first
 * to XYZ and then from it, and the converters work on flat float buffers holding one or more
 * pixels. converter_from_pcs may clamp the XYZ buffer it is given, so a test that needs the values
 * afterwards has to expect changed ones. The tolerances differ with the path: tight for plain
 * formulas, wide where a table is interpolated.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "color-core/cmyk_model.hpp"
#include "color-core/converter.hpp"
#include "expected_matchers.hpp"

using platform::testing::FailsWith;

namespace {

using namespace color_core;

// Compares the first three values; `got` must hold at least that many.
void expect_near3(std::span<const float> got, const std::array<float, 3>& want, float tolerance, const char* label) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << label << " component " << i;
}

TEST(Converter, LabToXyzAndBack) {
    const auto lab = make_converter(*lab_d50_profile(), true, true);
    ASSERT_TRUE(lab);
    // L 8 lies just under the joint and is divided by 903.2963. L 8.1 takes the cube: (8.1 + 16) /
    // 116 is 0.20776, and its cube is 0.0089676.
    const struct {
        const char* label;
        Lab in;
        Xyz want;
    } cases[] = {
        {"white", {100, 0, 0}, kD50White},
        {"black", {0, 0, 0}, {0, 0, 0}},
        {"linear branch at L 8", {8, 0, 0}, {0.9642f * 8 / 903.2963f, 8 / 903.2963f, 0.8249f * 8 / 903.2963f}},
        {"cube branch at L 8.1", {8.1f, 0, 0}, {0.9642f * 0.0089676f, 0.0089676f, 0.8249f * 0.0089676f}},
    };
    for (const auto& c : cases) {
        std::vector<float> xyz(3);
        ASSERT_TRUE(converter_to_pcs(*lab, c.in, xyz));
        expect_near3(xyz, c.want, 2e-6f, c.label);
        std::vector<float> back(3);
        ASSERT_TRUE(converter_from_pcs(*lab, xyz, back));
        // The way back multiplies small differences by up to 500, which enlarges rounding errors,
        // hence the wider tolerance.
        expect_near3(back, c.in, 2e-3f, c.label);
    }
}

TEST(Converter, BareInkIsPaperWhiteAndBlackIsDark) {
    const auto cmyk = make_converter(*generic_cmyk_profile(), true, true);
    ASSERT_TRUE(cmyk);
    // Two pixels of four inks each: bare paper, then full black alone. They become two XYZ triples
    // in the buffer of six.
    const std::vector<float> inks{0, 0, 0, 0, 0, 0, 0, 1};
    std::vector<float> xyz(6);
    ASSERT_TRUE(converter_to_pcs(*cmyk, inks, xyz));
    expect_near3(std::span(xyz).first(3), kD50White, 1e-5f, "paper");
    expect_near3(std::span(xyz).last(3), {0.0231f, 0.0240f, 0.0192f}, 2e-4f, "black");
}

TEST(CmykModel, DotGainAndTableEdges) {
    // An ink of 0.5 acts as 0.63: the same colour as a full ink mixed 63 to 37 over paper.
    const Xyz half = cmyk_to_xyz({0.5f, 0, 0, 0});
    const auto& p = cmyk_model().primaries;
    // Entry 0 is the paper and entry 1 the full first ink. They are mixed as stored, raised to 1.8
    // afterwards, and divided by the paper's Y to make the paper 1.
    const float mixed = std::pow(0.63f * p[1][1] + 0.37f * p[0][1], 1.8f) / kPaperWhite[1];
    EXPECT_NEAR(half[1], mixed, 1e-5f);
    // Lab beyond the table clamps to its edge; the white node holds no ink.
    const Inks white = lab_to_cmyk({100, 0, 0});
    EXPECT_EQ(lab_to_cmyk({150, 0, 0}), white);
    // The a and b axes end at -128 and 128, so -300 and 300 land on those edges.
    EXPECT_EQ(lab_to_cmyk({50, -300, 300}), lab_to_cmyk({50, -128, 128}));
    // The table has 17 nodes per axis: L 100 is the last, 16, and a = b = 0 is the middle one, 8.
    EXPECT_EQ(white, cmyk_model().inverse[(16 * 17 + 8) * 17 + 8]);
    for (const Inks& node : cmyk_model().inverse) {
        // The inks of a node add up to at most 3.2; the extra 1e-5 allows for rounding in the sum.
        EXPECT_LE(node[0] + node[1] + node[2] + node[3], 3.2f + 1e-5f);
    }
}

TEST(CmykModel, TableRoundTripsPrintableColours) {
    // A colour the inks can print comes back close through the table.
    const Xyz printed = cmyk_to_xyz({0.2f, 0.5f, 0.3f, 0.1f});
    const Lab lab = xyz_to_lab(printed);
    // Compares colours and not inks, since different ink mixes can print the same colour.
    const Lab again = xyz_to_lab(cmyk_to_xyz(lab_to_cmyk(lab)));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(again[i], lab[i], 3.0f) << i;
}

TEST(Converter, IccRoundTripAndClamping) {
    const auto srgb = make_converter(*srgb_profile(), true, true);
    ASSERT_TRUE(srgb);
    const std::vector<float> white{1, 1, 1};
    std::vector<float> xyz(3);
    ASSERT_TRUE(converter_to_pcs(*srgb, white, xyz));
    expect_near3(xyz, kD50White, 2e-3f, "sRGB white");
    std::vector<float> over{2, 3, 4};
    std::vector<float> rgb(3);
    ASSERT_TRUE(converter_from_pcs(*srgb, over, rgb));
    // The source buffer itself was clamped, from {2, 3, 4} down to 1.
    EXPECT_EQ(over, (std::vector<float>{1, 1, 1}));
}

TEST(Converter, MissingDirectionAndUnevenSlicesAreErrors) {
    const auto only_in = make_converter(*srgb_profile(), true, false);
    ASSERT_TRUE(only_in);
    std::vector<float> xyz(3), rgb(3);
    EXPECT_THAT(converter_from_pcs(*only_in, xyz, rgb),
                FailsWith("the pixel format does not match the profile's colour space"));
    // Uneven slices are refused the way the library refuses a run, never with the buffer
    // error no colour operation gives; the XYZ values are clamped before that check.
    std::vector<float> short_out(2);
    // One whole RGB pixel goes in, but two floats cannot hold an XYZ pixel.
    const auto uneven = converter_to_pcs(*only_in, rgb, short_out);
    ASSERT_FALSE(uneven);
    EXPECT_TRUE(std::holds_alternative<ColorError::ProfileUnreadable>(uneven.error().v));
    EXPECT_THAT(
        uneven,
        FailsWith("the colour profile could not be read: the source and destination hold different numbers of pixels"));
    const auto both = make_converter(*srgb_profile(), true, true);
    ASSERT_TRUE(both);
    std::vector<float> over{2, -1, 0.5f};
    const auto uneven_back = converter_from_pcs(*both, over, short_out);
    ASSERT_FALSE(uneven_back);
    EXPECT_TRUE(std::holds_alternative<ColorError::ProfileUnreadable>(uneven_back.error().v));
    // 2 became 1 and -1 became 0 even though the call failed.
    EXPECT_EQ(over, (std::vector<float>{1, 0, 0.5f}));
}

TEST(BlackPoint, CompensationBetweenProfiles) {
    EXPECT_EQ(*black_point_compensation(*lab_d50_profile(), *lab_d50_profile()), kNoCompensation);
    const auto srgb = profile_black_point(*srgb_profile());
    ASSERT_TRUE(srgb);
    EXPECT_NEAR(*srgb, 0.0f, 1e-4f);
    const auto cmyk = profile_black_point(*generic_cmyk_profile());
    ASSERT_TRUE(cmyk);
    EXPECT_GT(*cmyk, 0.01f);
    // Asking for the black point stored it in the profile. This relies on generic_cmyk_profile
    // handing out the same object each time.
    EXPECT_EQ(generic_cmyk_profile()->cached_black_point(), std::optional<float>(*cmyk));
    const auto bpc = black_point_compensation(*lab_d50_profile(), *generic_cmyk_profile());
    ASSERT_TRUE(bpc);
    // The white stays, the source black (0) lands on the destination's.
    for (int axis = 0; axis < 3; ++axis) {
        // The first three numbers scale X, Y and Z and the next three are added. With a black of
        // 0.02, Y is scaled by 0.98 and 0.02 is added, so 1 stays 1 and 0 becomes 0.02.
        EXPECT_NEAR((*bpc)[axis] * kD50White[axis] + (*bpc)[3 + axis], kD50White[axis], 1e-5f);
        EXPECT_NEAR((*bpc)[3 + axis], kD50White[axis] * *cmyk, 1e-5f);
    }
    EXPECT_NEAR((*bpc)[1], 1 - *cmyk, 1e-5f);
}

}  // namespace
