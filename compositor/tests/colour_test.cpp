/*
 * Checks the colour and keying kernels one pixel value at a time. Most cases paint a small picture
 * in one colour, run the operation and read an inner pixel back. Pictures hold linear colour
 * multiplied by alpha, while many settings act on sRGB-encoded values, so the tests decode on the
 * way in and encode before comparing. Settings that should do nothing are compared bit for bit,
 * which also catches a needless round trip through the encoding.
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

const EffectContext kContext = plain_context(4, 3);

// An opaque grey whose encoded value is e, and one at alpha a.
Px grey(float e, float a = 1) {
    // Decoding comes before the multiplication by alpha: grey(0.1, 0.5) decodes to about 0.0100
    // and stores about 0.0050. The other order would give a different colour.
    const float l = color_core::srgb_decode(e) * a;
    return {l, l, l, a};
}

// Non-fatal checks, so one run reports every channel that is off. A tolerance of 0 asks for equal
// values.
void expect(const Px& got, const Px& want, float tolerance, const char* label) {
    EXPECT_NEAR(got.r, want.r, tolerance) << label;
    EXPECT_NEAR(got.g, want.g, tolerance) << label;
    EXPECT_NEAR(got.b, want.b, tolerance) << label;
    EXPECT_NEAR(got.a, want.a, tolerance) << label;
}

TEST(ColorCorrect, NeutralSettingsKeepColourAboveOneAndDropNegatives) {
    const ColorCorrect neutral{0, 0, 0, 0, 0, 0, 0, 1};
    expect(apply_to(neutral, {0.3f, 0.1f, 0.05f, 0.5f}), {0.3f, 0.1f, 0.05f, 0.5f}, 1e-6f, "in range");
    // 0.9 at alpha 0.5 is a straight colour of 1.8 and must survive; only the negative green is
    // raised to 0.
    expect(apply_to(neutral, {0.9f, -0.2f, 0.1f, 0.5f}), {0.9f, 0, 0.1f, 0.5f}, 1e-6f, "over and under");
    const FloatImage clear = solid(4, 3, {0.3f, 0.2f, 0.1f, 0});
    // Strong settings on purpose: a pixel with alpha 0 is passed over, and even its leftover
    // colour stays.
    EXPECT_TRUE(testing::same_bits(applied(ColorCorrect{2, 50, 50, 50, 50, 50, 90, 2}, clear, kContext), clear));
}

TEST(ColorCorrect, ContrastAndItsBounds) {
    const float half = color_core::srgb_decode(0.5f);
    // Contrast turns around encoded 0.5 and its factor tops out at 10: 0.5 + 0.05 × 10 = 1.0 and
    // 0.5 - 0.04 × 10 = 0.1. Settings beyond either end must give the same results as the end
    // itself.
    const struct {
        const char* label;
        float contrast, encoded_in, encoded_out;
    } cases[] = {
        {"flat", -100, 0.8f, 0.5f},
        {"steepest", 100, 0.55f, 1.0f},
        {"steepest below", 100, 0.46f, 0.1f},
        // Beyond 100 the factor would climb to its pole near 111 and then invert.
        {"past the pole", 111.2f, 0.55f, 1.0f},
        {"far past", 1000, 0.46f, 0.1f},
        {"below -100", -300, 0.8f, 0.5f},
    };
    for (const auto& c : cases) {
        const Px out = apply_to(ColorCorrect{0, 0, 0, 0, c.contrast, 0, 0, 1}, grey(c.encoded_in));
        EXPECT_NEAR(color_core::srgb_encode(out.r), c.encoded_out, 2e-5f) << c.label;
        EXPECT_EQ(out.a, 1.0f) << c.label;
    }
    // At -100 a dark grey lands on the same middle grey as the light one in the table.
    EXPECT_NEAR(apply_to(ColorCorrect{0, 0, 0, 0, -100, 0, 0, 1}, grey(0.1f)).g, half, 1e-6f);
}

TEST(ColorCorrect, NothingInfiniteReachesThePicture) {
    // Gamma at and below 0, exposure of 1000 stops (2 to the 1000th overflows a float), contrast
    // beside its pole, and combinations where one huge step feeds the next.
    const ColorCorrect wild[] = {
        {0, 0, 0, 0, 0, 0, 0, 0},           {0, 0, 0, 0, 0, 0, 0, -1},
        {1000, 0, 0, 0, 0, 0, 0, 1},        {0, 0, 0, 0, 111.1112f, 0, 0, 1},
        {200, 0, 0, 0, 120, 0, 0, 0.0001f}, {5, 0, 0, 0, 100, 0, 0, 0.1f},
        {5, 0, 0, 100, 100, 100, 0, 0.1f},  {0, 0, 0, 10000, 0, 0, 0, 0.1f},
        {0, 0, 0, 0, 0, 1e9f, 0, 1},        {5, 1e9f, -1e9f, 0, 100, 0, 0, 0.1f},
    };
    FloatImage picture = testing::varied(9, 7);
    for (std::size_t i = 0; i < picture.samples.size(); ++i) {
        // Every fourth sample is alpha and is left as it was.
        if (i % 4 != 3) picture.samples[i] *= 4;  // colour far above white
    }
    for (const ColorCorrect& op : wild) {
        // The loop's range refers to a member of the temporary picture, which keeps that whole
        // picture alive until the loop ends.
        for (float v : applied(op, picture, plain_context(9, 7)).samples) ASSERT_TRUE(std::isfinite(v));
    }
    // Gamma 0 counts as the smallest gamma.
    EXPECT_TRUE(testing::same_bits(applied(ColorCorrect{0, 0, 0, 0, 0, 0, 0, 0}, picture, plain_context(9, 7)),
                                   applied(ColorCorrect{0, 0, 0, 0, 0, 0, 0, 0.1f}, picture, plain_context(9, 7))));
}

TEST(ColorCorrect, HueTurnsAndSaturationSpreads) {
    // A turn of 360 degrees is no turn; saturation -100 gives the luminance.
    const Px colour{0.4f, 0.1f, 0.05f, 1};
    // The way through the encoding and back costs a little precision, hence a tolerance and not a
    // bit comparison.
    expect(apply_to(ColorCorrect{0, 0, 0, 0, 0, 0, 360, 1}, colour), colour, 1e-5f, "full turn");
    const Px flat = apply_to(ColorCorrect{0, 0, 0, 0, 0, -100, 0, 1}, colour);
    EXPECT_NEAR(flat.r, flat.g, 1e-6f);
    EXPECT_NEAR(flat.g, flat.b, 1e-6f);
    // One stop of exposure doubles linear colour below the encoding's knee.
    expect(apply_to(ColorCorrect{1, 0, 0, 0, 0, 0, 0, 1}, {0.001f, 0.001f, 0.001f, 1}), {0.002f, 0.002f, 0.002f, 1},
           1e-7f, "one stop");
}

// Rows wider than the kernels' runs of pixels, the last run short: each pixel comes out as
// it does alone (an unblurred glow keeps to its pixel).
TEST(ColourKernels, EveryPixelOfAWideRowComesOutAsItDoesAlone) {
    const FloatImage picture = testing::varied(150, 2);
    const EffectOp ops[] = {ColorCorrect{0.5f, 20, -10, 10, 30, 40, 25, 1.5f}, Levels{0.1f, 0.9f, 1.4f, 0, 1},
                            Glow{std::nullopt, 0.3f, 0, 1.5f}};
    for (const EffectOp& op : ops) {
        const FloatImage out = applied(op, picture, plain_context(150, 2));
        for (std::size_t y = 0; y < 2; ++y) {
            for (std::size_t x = 0; x < 150; ++x) {
                // The lone result comes from a 4 x 3 picture filled with this pixel's colour, so
                // any influence of neighbours or of the position in the row shows as a difference.
                const Px alone = apply_to(op, testing::at(picture, x, y)), got = testing::at(out, x, y);
                // Exact equality: the full runs and the short last one must do the same
                // arithmetic, not merely come close.
                ASSERT_TRUE(got.r == alone.r && got.g == alone.g && got.b == alone.b && got.a == alone.a)
                    << effect_kernel(op).name() << " at " << x << ", " << y;
            }
        }
    }
}

TEST(LevelsAndCurves, MapEncodedColour) {
    const float tolerance = 2e-4f;
    // Identity levels and curves give colour back.
    const Px colour{0.3f, 0.1f, 0.05f, 0.5f};
    // The order is black in, white in, gamma, black out, white out.
    expect(apply_to(Levels{0, 1, 1, 0, 1}, colour), colour, tolerance, "identity levels");
    expect(apply_to(Curves{{{0, 0}, {1, 1}}, std::nullopt, std::nullopt, std::nullopt}, colour), colour, tolerance,
           "identity curves");
    // White in at 0.5 doubles encoded colour.
    EXPECT_NEAR(color_core::srgb_encode(apply_to(Levels{0, 0.5f, 1, 0, 1}, grey(0.2f)).r), 0.4f, tolerance);
    // Absent channel curves are the identity: master-only.
    const CurvePoints master{{0, 0.2f}, {1, 0.8f}};
    // Same master curve, but with the three identity curves spelled out; leaving them out must not
    // change a single bit.
    const Curves with_identity{master, CurvePoints{{0, 0}, {1, 1}}, CurvePoints{{0, 0}, {1, 1}},
                               CurvePoints{{0, 0}, {1, 1}}};
    const FloatImage picture = testing::varied(6, 5);
    EXPECT_TRUE(testing::same_bits(applied(Curves{master, std::nullopt, std::nullopt, std::nullopt}, picture, kContext),
                                   applied(with_identity, picture, kContext)));
    // The red curve changes red alone.
    const Px red_only =
        apply_to(Curves{{{0, 0}, {1, 1}}, CurvePoints{{0, 0}, {1, 0.5f}}, std::nullopt, std::nullopt}, grey(0.6f));
    // Red follows its own curve, 0.6 × 0.5 = 0.3, while green stays at 0.6.
    EXPECT_NEAR(color_core::srgb_encode(red_only.r), 0.3f, tolerance);
    EXPECT_NEAR(color_core::srgb_encode(red_only.g), 0.6f, tolerance);
    // A transparent pixel loses its colour and keeps alpha 0.
    for (const EffectOp& op : {EffectOp{Levels{0.1f, 0.9f, 2, 0, 1}}, EffectOp{Curves{master}}}) {
        // Unlike colour correction, these kernels write zeros over the leftover colour of a clear
        // pixel.
        expect(apply_to(op, {0.3f, 0.2f, 0.1f, 0}), {0, 0, 0, 0}, 0, "transparent");
    }
}

TEST(Tone, AllZeroLeavesEvenOutOfRangePixels) {
    const FloatImage wild = solid(4, 3, {2, 0.5f, -0.1f, 1.5f});
    // With every setting at 0 the kernel must not run its clamps, so alpha 1.5 and the negative
    // blue stay.
    EXPECT_TRUE(testing::same_bits(applied(Tone{}, wild, kContext), wild));
    // Anything else clamps: alpha to 1, straight colour to 0..1.
    const Px out = apply_to(Tone{0, 0, 0, 0, 0, 0.0001f}, {2, 0.5f, -0.1f, 1.5f});
    // A setting of 0.0001 is enough to switch the clamps on.
    EXPECT_EQ(out.a, 1.0f);
    EXPECT_LE(out.r, 1.0f);
    EXPECT_GE(out.b, 0.0f);
    // Faded lifts black and lowers white.
    EXPECT_NEAR(color_core::srgb_encode(apply_to(Tone{0, 0, 0, 0, 0, 1}, grey(0)).r), 0.12f, 1e-5f);
    // At full strength encoded 0..1 is squeezed into 0.12..0.87.
    EXPECT_NEAR(color_core::srgb_encode(apply_to(Tone{0, 0, 0, 0, 0, 1}, grey(1)).r), 0.87f, 1e-5f);
}

TEST(Tone, NearlyClearPixelsPassTheStraightLooks) {
    // Dividing 0.3 by an alpha of a millionth would give a straight colour of 300000, which no
    // look can use, so such pixels must come back exactly as they were.
    const Px faint{0.3f, 0.2f, 0.1f, 0.000001f};
    const EffectOp looks[] = {Tone{0.5f, 0, 0, 0, 0, 0}, PhotoFilter{{1, 0, 0}, 1}, ToneMap{{}, 1},
                              LumaKey{0.5f, 0.1f, false}};
    for (const EffectOp& op : looks)
        expect(apply_to(op, faint), faint, 0, std::string(effect_kernel(op).name()).c_str());
}

TEST(Fill, ReplacesColourKeepingCoverage) {
    // The fill is scaled by the pixel's alpha: 0.2 × 0.5 = 0.1, 0.4 × 0.5 = 0.2, 0.1 × 0.5 = 0.05.
    // The old colour plays no part at full amount.
    expect(apply_to(Fill{{0.2f, 0.4f, 0.1f, 1}, 1}, {0.9f, 0.9f, 0.9f, 0.5f}), {0.1f, 0.2f, 0.05f, 0.5f}, 1e-6f,
           "full");
    expect(apply_to(Fill{{0.2f, 0.4f, 0.1f, 1}, 1}, {0.9f, 0.3f, 0.9f, 0}), {0, 0, 0, 0}, 0, "clear");
    // A half-transparent fill colour mixes halfway towards its straight colour.
    expect(apply_to(Fill{{0.1f, 0.2f, 0.05f, 0.5f}, 1}, {0, 0, 0, 1}), {0.1f, 0.2f, 0.05f, 1}, 1e-6f, "half");
    const FloatImage picture = testing::varied(4, 3);
    // Amount 0 and a fully transparent fill colour are two separate ways to ask for nothing, and
    // both must leave the bits alone.
    EXPECT_TRUE(testing::same_bits(applied(Fill{{1, 1, 1, 1}, 0}, picture, kContext), picture));
    EXPECT_TRUE(testing::same_bits(applied(Fill{{1, 1, 1, 0}, 1}, picture, kContext), picture));
}

TEST(PhotoFilter, KeepsLuminanceAndBlack) {
    const Px out = apply_to(PhotoFilter{{1, 0.8f, 0.6f}, 1}, grey(0.4f));
    // Luminance is measured on encoded values, so the result is encoded before it is weighed.
    EXPECT_NEAR(luma709(color_core::srgb_encode(out.r), color_core::srgb_encode(out.g), color_core::srgb_encode(out.b)),
                0.4f, 1e-4f);
    EXPECT_GT(out.r, out.g);
    // Black has no luminance to restore, and the rescaling must not turn it into NaN or tint it.
    expect(apply_to(PhotoFilter{{1, 0.5f, 0.25f}, 1}, {0, 0, 0, 1}), {0, 0, 0, 1}, 0, "black");
    const FloatImage picture = testing::varied(4, 3);
    EXPECT_TRUE(testing::same_bits(applied(PhotoFilter{{1, 0, 0}, 0}, picture, kContext), picture));
}

TEST(ToneMap, RampsThroughTheFirstThreeColours) {
    const Px mid = grey(0.5f);
    // Luminance 0.5 picks the middle of the ramp: 0.8 × 0.5 = 0.4 between two colours, the second
    // colour itself among three. A fourth is ignored; spread over all four, the red would be 0.8
    // and not 0.6.
    const struct {
        const char* label;
        std::vector<Rgb> colors;
        float encoded_red;
    } cases[] = {
        {"none: grey of the luminance", {}, 0.5f},
        {"one", {{0.2f, 0, 0}}, 0.2f},
        {"two", {{0, 0, 0}, {0.8f, 0, 0}}, 0.4f},
        {"three", {{0, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}}, 0.6f},
        {"four", {{0, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}, {0, 1, 1}}, 0.6f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(color_core::srgb_encode(apply_to(ToneMap{c.colors, 1}, mid).r), c.encoded_red, 1e-5f) << c.label;
    const FloatImage picture = testing::varied(4, 3);
    EXPECT_TRUE(testing::same_bits(applied(ToneMap{{{1, 0, 0}}, 0}, picture, kContext), picture));
}

// A one-dimensional table that inverts every channel over 0..1.
std::shared_ptr<const color_core::Lut> inverting_lut() {
    color_core::Lut lut;
    lut.domain_max = {1, 1, 1};
    // The first entry is the output for 0 and the second for 1, so interpolation between them
    // gives 1 - x.
    lut.shaper = color_core::Table1d{2, {{1, 1, 1}, {0, 0, 0}}};
    return std::make_shared<const color_core::Lut>(std::move(lut));
}

TEST(LutKernel, MixesTheTablesColour) {
    const auto invert = inverting_lut();
    const float l = color_core::srgb_decode(0.5f);  // about 0.214
    // The linear path hands the table 0.214, the perceptual one about 0.5.
    EXPECT_NEAR(apply_to(Lut{invert, {}, 1, false}, {l, l, l, 1}).r, 1 - l, 1e-6f);
    // Encoded 0.5 inverts to 0.5, so the perceptual path ends where it began, at l.
    EXPECT_NEAR(apply_to(Lut{invert, {}, 1, true}, {l, l, l, 1}).r, l, 1e-5f);
    // Amount 2 doubles the step; negative results stay in the linear path.
    EXPECT_NEAR(apply_to(Lut{invert, {}, 2, false}, {0.1f, 0.1f, 0.1f, 1}).r, 0.1f + 2 * 0.8f, 1e-6f);
    // The table turns 0.9 into 0.1, a step of -0.8; doubled, the result is -0.7 and must not be
    // clamped.
    EXPECT_NEAR(apply_to(Lut{invert, {}, 2, false}, {0.9f, 0.9f, 0.9f, 1}).r, 0.9f - 2 * 0.8f, 1e-6f);
    // Colour beyond the domain is looked up at its edge.
    EXPECT_NEAR(apply_to(Lut{invert, {}, 0.5f, false}, {1.5f, 0, 0, 1}).r, (0 - 1.5f) * 0.5f + 1.5f, 1e-6f);
    const FloatImage picture = testing::varied(4, 3);
    // Amounts of 0 and below both count as off.
    for (const float amount : {0.0f, -1.0f}) {
        EXPECT_TRUE(testing::same_bits(applied(Lut{invert, {}, amount, true}, picture, kContext), picture));
    }
    // The table is not applied to a clear pixel, whose colour comes back unchanged.
    expect(apply_to(Lut{invert, {}, 1, false}, {0.3f, 0.2f, 0.1f, 0}), {0.3f, 0.2f, 0.1f, 0}, 0, "clear");
    // A hand-built table of one entry leaves the picture alone.
    color_core::Lut tiny;
    tiny.domain_max = {1, 1, 1};
    // With one entry per side there is no second point to interpolate towards.
    tiny.cube = color_core::Table3d{1, {{0.5f, 0.5f, 0.5f}}};
    const Lut broken{std::make_shared<const color_core::Lut>(std::move(tiny)), {}, 1, false};
    EXPECT_TRUE(testing::same_bits(applied(broken, picture, kContext), picture));
}

TEST(ChromaKey, RemovesTheKeyAndPullsSpill) {
    const Rgb green{0.2f, 0.8f, 0.3f};
    // Keys are given as encoded colour while the picture holds linear colour, so a test colour is
    // decoded before it is painted.
    const auto linear = [](Rgb c) {
        return Px{color_core::srgb_decode(c.r), color_core::srgb_decode(c.g), color_core::srgb_decode(c.b), 1};
    };
    // With tolerance and softness both 0, an exact match still counts as the key, and its colour
    // is cleared along with its alpha.
    expect(apply_to(ChromaKey{green, 0, 0, 0}, linear(green)), {0, 0, 0, 0}, 0, "the key itself");
    expect(apply_to(ChromaKey{green, 0.1f, 0.1f, 0}, linear({0.8f, 0.2f, 0.3f})), linear({0.8f, 0.2f, 0.3f}), 1e-6f,
           "far from the key");
    // A negative softness makes the edge hard.
    EXPECT_EQ(apply_to(ChromaKey{green, 0.5f, -1, 0}, linear({0.3f, 0.7f, 0.3f})).a, 0.0f);
    EXPECT_EQ(apply_to(ChromaKey{green, 0.1f, -1, 0}, linear({0.8f, 0.2f, 0.3f})).a, 1.0f);
    // Spill 1 pulls green down to the mean of red and blue.
    const Px pulled = apply_to(ChromaKey{green, 0, 0, 1}, linear({0.5f, 0.9f, 0.3f}));
    // The mean of red and blue is (0.5 + 0.3) / 2 = 0.4, down from 0.9; red itself stays.
    EXPECT_NEAR(color_core::srgb_encode(pulled.g), 0.4f, 1e-5f);
    EXPECT_NEAR(color_core::srgb_encode(pulled.r), 0.5f, 1e-5f);
    // Colour above 1 survives (open variant).
    EXPECT_NEAR(apply_to(ChromaKey{green, 0, 0, 0}, {2, 0.1f, 0.1f, 1}).r, 2.0f, 1e-5f);
}

TEST(ChromaKey, AGreyKeyTakesEveryGreyAndCountsRedAsDominant) {
    const Rgb grey_key{0.5f, 0.5f, 0.5f};
    // Light and dark greys both vanish at a tolerance of only 0.01, so brightness does not count
    // towards the distance from the key.
    EXPECT_EQ(apply_to(ChromaKey{grey_key, 0.01f, 0, 0}, grey(0.8f)).a, 0.0f);
    EXPECT_EQ(apply_to(ChromaKey{grey_key, 0.01f, 0, 0}, grey(0.1f, 0.5f)).a, 0.0f);
    const Px reddish =
        apply_to(ChromaKey{grey_key, 0, 0, 1},
                 {color_core::srgb_decode(0.9f), color_core::srgb_decode(0.3f), color_core::srgb_decode(0.5f), 1});
    // The key's channels tie, and red is the one pulled down: (0.3 + 0.5) / 2 = 0.4, from 0.9.
    EXPECT_NEAR(color_core::srgb_encode(reddish.r), 0.4f, 1e-5f);
}

TEST(LumaKey, KeysByEncodedLuminance) {
    // The ramp starts at the threshold and is as wide as the softness: (0.6 - 0.5) / 0.2 = 0.5.
    // Inversion turns the alpha of 1 at 0.8 into 0.
    const struct {
        const char* label;
        LumaKey key;
        float encoded, alpha;
    } cases[] = {
        {"below", {0.5f, 0.2f, false}, 0.4f, 0},
        {"inside the ramp", {0.5f, 0.2f, false}, 0.6f, 0.5f},
        {"above", {0.5f, 0.2f, false}, 0.8f, 1},
        {"inverted", {0.5f, 0.2f, true}, 0.8f, 0},
        {"no softness: a ramp a thousandth wide", {0.5f, 0, false}, 0.5005f, 0.5f},
    };
    // On the thousandth-wide ramp an encoding error of 0.000001 moves alpha by 0.001, which is why
    // the tolerance is this loose.
    for (const auto& c : cases) EXPECT_NEAR(apply_to(c.key, grey(c.encoded)).a, c.alpha, 2e-3f) << c.label;
    const Px over = apply_to(LumaKey{0, 0.1f, false}, {3, 3, 3, 1.5f});
    // Alpha 1.5 is clamped to 1 and the colour of 3 to at most 1, even though the pixel is well
    // above the key.
    EXPECT_EQ(over.a, 1.0f);
    EXPECT_LE(over.r, 1.0f);
}

}  // namespace
}  // namespace compositor
