/*
 * Checks colour adjustments against values worked out by hand, first on single pixels and then on
 * whole images. The table-driven tests list an adjustment, a colour mode, a pixel and the expected
 * pixel, and hand them to run, which applies each one in place to a 1 × 1 image. The later tests
 * build larger images to check a ramp used as a lookup table, equal results for any split into
 * threads, and the margin that a region adjustment takes from its source.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include "raster-core/adjust.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::adjust;
using C = ColorMode;

// The length of `pixel` is also the image's channel count, so a case may leave alpha out, as most
// of the colour formula cases do. `expected` must have the same length.
struct AdjustCase {
    std::string what;
    Adjustment adjustment;
    C mode;
    std::vector<float> pixel, expected;  // colour channels, then alpha (left alone)
};

// The size check comes first because the loop indexes the result by the expected length. Its
// failure leaves run at once, so the remaining cases are not tried.
void run(const std::vector<AdjustCase>& cases, float tolerance = 1e-4f) {
    for (const auto& c : cases) {
        pictures::FloatImage image{c.pixel, 1, 1, c.pixel.size()};
        apply_adjustment(c.adjustment, image, c.mode);
        ASSERT_EQ(image.samples.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(image.samples[i], c.expected[i], tolerance) << c.what << ", channel " << i;
        }
    }
}

// Record 0 of levels and curves is the master, and record k belongs to channel k: in the identity
// record case only the third record acts, so green goes from 0.4 to 0.4 / 0.5 = 0.8. The master
// levels case maps 0.5 to (0.5 − 0.2) / 0.6 = 0.5 and clamps 0.9 to 1.
TEST(Adjust, TableKinds) {
    // With zero second derivatives at both ends, the middle one is 3 · (0.4 − 1.6) = −3.6, from
    // the slopes 1.6 and 0.4 of the two halves. At 0.25 the chord gives 0.4 and the cubic term
    // adds 0.05625.
    const std::vector<CurvePoint> spline{{0, 0}, {0.5f, 0.8f}, {1, 1}};
    // The natural spline through (0, 0), (0.5, 0.8), (1, 1) at 0.25: M1 = -3.6.
    const float at_quarter = 0.4f + (0.125f - 0.5f) * -3.6f * 0.25f / 6;
    // The posterize cases pin the limits of the level count. 0 and 1 behave as two levels, so 0.4
    // goes to 0 and 0.6 to 1. Without an upper limit, 300 levels would turn 0.5 into 150 / 299 ≈
    // 0.5017, outside the tolerance; 255 levels give 127 / 254.
    run({
        {"levels without records", Levels{}, C::Rgb, {0.3f, 0.6f, 0.9f, 0.5f}, {0.3f, 0.6f, 0.9f, 0.5f}},
        {"levels master", Levels{{{0.2f, 0.8f, 1, 0, 1}}}, C::Rgb, {0.5f, 0.2f, 0.9f, 1}, {0.5f, 0, 1, 1}},
        {"levels identity channel record is ignored",
         Levels{{{}, {}, {0, 0.5f, 1, 0, 1}}},
         C::Rgb,
         {0.4f, 0.4f, 0.4f, 1},
         {0.4f, 0.8f, 0.4f, 1}},
        {"levels master changes only L in lab",
         Levels{{{0.2f, 0.8f, 1, 0, 1}}},
         C::Lab,
         {0.2f, 0.2f, 0.9f, 1},
         {0, 0.2f, 0.9f, 1}},
        {"levels gamma", Levels{{{0, 1, 2, 0, 1}}}, C::Gray, {0.25f, 1}, {0.5f, 1}},
        {"curves spline", Curves{{spline}}, C::Rgb, {0.25f, 0.5f, 1, 1}, {at_quarter, 0.8f, 1, 1}},
        {"curves points in any order",
         Curves{{{{1, 1}, {0, 0}, {0.5f, 0.8f}}}},
         C::Rgb,
         {0.25f, 0.5f, 1, 1},
         {at_quarter, 0.8f, 1, 1}},
        {"curves single point", Curves{{{{0.3f, 0.6f}}}}, C::Rgb, {0.1f, 0.5f, 0.9f, 1}, {0.6f, 0.6f, 0.6f, 1}},
        {"curves single-point channel curve is ignored",
         Curves{{{}, {{0.3f, 0.6f}}}},
         C::Rgb,
         {0.1f, 0.5f, 0.9f, 1},
         {0.1f, 0.5f, 0.9f, 1}},
        {"invert rgb", Invert{}, C::Rgb, {0.25f, 0.25f, 0.25f, 1}, {0.75f, 0.75f, 0.75f, 1}},
        {"invert lab", Invert{}, C::Lab, {0.25f, 0.25f, 0.25f, 1}, {0.75f, 0.75f, 0.75f, 1}},
        {"invert cmyk", Invert{}, C::Cmyk, {0.25f, 0, 1, 0.25f, 1}, {0.75f, 1, 0, 0.75f, 1}},
        {"posterize 0 levels", Posterize{0}, C::Gray, {0.4f, 1}, {0, 1}},
        {"posterize 1 level", Posterize{1}, C::Gray, {0.6f, 1}, {1, 1}},
        {"posterize 300 levels", Posterize{300}, C::Gray, {0.5f, 1}, {127.0f / 254, 1}},
        {"posterize 3 levels", Posterize{3}, C::Gray, {0.3f, 1}, {0.5f, 1}},
    });
}

// Some expected values, traced: the mixer gives 0.5 · 0.2 + 0.5 · 0.4 + 0.1 = 0.4 in every
// channel. The photo filter at half density scales green by 0.75 and blue by 0.5. Full negative
// saturation in vibrance leaves the luminosity 0.27 + 0.059 + 0.011 = 0.34. Exposure takes 0.5 to
// linear 0.214, doubles it and encodes 0.686; white ends at 1.353, so that result is not clamped.
TEST(Adjust, ColourFormulas) {
    run(
        {
            {"modern brightness/contrast at 0 is the identity",
             BrightnessContrast{},
             C::Rgb,
             {0.2f, 0.5f, 0.9f},
             {0.2f, 0.5f, 0.9f}},
            {"legacy brightness 150 adds a half",
             BrightnessContrast{150, 0, true},
             C::Rgb,
             {0.2f, 0.5f, 0.9f},
             {0.7f, 1, 1}},
            {"hue/saturation ignores bands on grey",
             HueSaturation{0, 0, 0, {{0, 10, 350, 360, 0, 0, -100}}},
             C::Rgb,
             {0.5f, 0.5f, 0.5f},
             {0.5f, 0.5f, 0.5f}},
            {"saturation -100 gives the HSL lightness",
             HueSaturation{0, -100, 0},
             C::Rgb,
             {0.8f, 0.2f, 0.4f},
             {0.5f, 0.5f, 0.5f}},
            {"hue shift 120", HueSaturation{120, 0, 0}, C::Rgb, {1, 0, 0}, {0, 1, 0}},
            {"black/white of red", BlackWhite{100, 100, 100, 100, 100, 100}, C::Rgb, {1, 0, 0}, {1, 1, 1}},
            {"black/white of grey",
             BlackWhite{100, 100, 100, 100, 100, 100},
             C::Rgb,
             {0.5f, 0.5f, 0.5f},
             {0.5f, 0.5f, 0.5f}},
            {"exposure 1 doubles linear light", Exposure{1, 0, 1}, C::Rgb, {0.5f, 0, 1}, {0.686f, 0, 1.353f}},
            {"gradient map reversed without stops", GradientMap{{}, true}, C::Rgb, {1, 1, 1}, {0, 0, 0}},
            {"gradient map between stops",
             GradientMap{{{0, 1, 0, 0}, {1, 0, 0, 1}}},
             C::Rgb,
             {0.5f, 0.5f, 0.5f},
             {0.5f, 0, 0.5f}},
            {"selective colour neutrals leave saturated colours",
             SelectiveColor{7, 100, 100, 100, 100},
             C::Rgb,
             {1, 0, 0},
             {1, 0, 0}},
            {"selective colour reds", SelectiveColor{0, 100, 0, 0, 0}, C::Rgb, {1, 0, 0}, {0.5f, 0, 0}},
            {"threshold in gray", Threshold{0.5f}, C::Gray, {0.4f, 1}, {0, 1}},
            {"channel mixer monochrome",
             ChannelMixer{{{{50, 50, 0, 10}}}, true},
             C::Rgb,
             {0.2f, 0.4f, 0.9f},
             {0.4f, 0.4f, 0.4f}},
            {"photo filter", PhotoFilter{{1, 0.5f, 0}, 0.5f}, C::Rgb, {0.4f, 0.4f, 0.4f}, {0.4f, 0.3f, 0.2f}},
            {"vibrance", Vibrance{0, -100}, C::Rgb, {0.9f, 0.1f, 0.1f}, {0.34f, 0.34f, 0.34f}},
            {"shadows/highlights on black", ShadowsHighlights{100, 0}, C::Rgb, {0, 0, 0}, {0.6f, 0.6f, 0.6f}},
        },
        1e-3f);
}

TEST(Adjust, ColourModels) {
    const Adjustment threshold = Threshold{0.5f};
    // Turning the hue of a neutral changes nothing, so the gray and lab cases below measure only
    // the conversion to rgb and back, with a wider tolerance for its rounding.
    const Adjustment invert_hue = HueSaturation{180, 0, 0};
    // In cmyk a formula kind moves the fourth channel through its grey ramp.
    run(
        {
            {"cmyk black through the ramp", threshold, C::Cmyk, {0.9f, 0.9f, 0.9f, 0.3f, 1}, {1, 1, 1, 0, 1}},
            {"cmyk black above the level", threshold, C::Cmyk, {0.1f, 0.1f, 0.1f, 0.7f, 1}, {0, 0, 0, 1, 1}},
            {"gray goes through a grey triple", invert_hue, C::Gray, {0.3f, 1}, {0.3f, 1}},
            {"lab round trip of a neutral",
             invert_hue,
             C::Lab,
             {0.5f, 128 / 255.0f, 128 / 255.0f, 1},
             {0.5f, 128 / 255.0f, 128 / 255.0f, 1}},
        },
        2e-3f);
}

TEST(Adjust, WidthBelowOneActsAsOne) {
    const std::vector<float> pixel{0.9f, 0.3f, 0.2f};
    pictures::FloatImage a{pixel, 1, 1, 3}, b{pixel, 1, 1, 3};
    apply_adjustment(HueRange{10, 0.2f, 90, 0, 0}, a, C::Rgb);
    apply_adjustment(HueRange{10, 1, 90, 0, 0}, b, C::Rgb);
    // The comparison is exact: a width of 0.2 has to give the very same samples as a width of 1.
    EXPECT_EQ(a, b);
}

TEST(Adjust, GreyRampTableForTheGpu) {
    pictures::FloatImage ramp = pictures::new_float_image(4097, 1, 4, 1.0f);
    // Dividing by 4096 is exact in float, so 4097 entries hit 0, 0.25, 0.5 and 1 precisely. Only
    // three channels are written; alpha keeps the 1 of the fill.
    for (std::size_t i = 0; i < 4097; ++i) std::fill_n(ramp.pixel(i, 0), 3, float(i) / 4096);
    apply_adjustment(Levels{{{0.25f, 0.75f, 1, 0, 1}}}, ramp, C::Rgb);
    // Entry 1024 is 0.25, the black point, and entry 2048 gives (0.5 − 0.25) / 0.5 = 0.5.
    EXPECT_EQ(ramp.pixel(1024, 0)[0], 0.0f);
    EXPECT_FLOAT_EQ(ramp.pixel(2048, 0)[1], 0.5f);
    EXPECT_EQ(ramp.pixel(4096, 0)[2], 1.0f);
    EXPECT_EQ(ramp.pixel(2048, 0)[3], 1.0f);
}

// Rows run on the worker pool: on one thread or many, every whole pixel comes out as the
// one-pixel step gives it, and samples past the last whole pixel are left alone.
TEST(Adjust, RowsMatchThePixelStepWhateverTheSplit) {
    const struct {
        std::string what;
        Adjustment adjustment;
        C mode;
        std::size_t channels;
    } cases[] = {
        {"levels rgb", Levels{{{0.1f, 0.9f, 1.7f, 0.05f, 0.95f}, {0, 0.5f, 1, 0, 1}}}, C::Rgb, 4},
        {"curves lab", Curves{{{{0, 0}, {0.4f, 0.7f}, {1, 1}}}}, C::Lab, 4},
        {"levels gray", Levels{{{0.2f, 0.6f, 0.8f, 0, 1}}}, C::Gray, 2},
    };
    for (const auto& c : cases) {
        // With 4 channels the 37 × 53 = 1961 pixels of the rows take 7844 samples, and the buffer
        // is resized to 7850: one more whole pixel, which must be adjusted too, and two loose
        // samples, which must not.
        pictures::FloatImage image{{}, 37, 53, c.channels};
        // One pixel and a half beyond the rows.
        image.samples.resize((image.pixels() + 1) * c.channels + c.channels / 2);
        // 7919 shares no factor with 1000, so the samples run through 1000 different values from 0
        // to 1 before repeating.
        for (std::size_t i = 0; i < image.samples.size(); ++i) image.samples[i] = float((i * 7919) % 1000) / 999;
        pictures::FloatImage want = image;
        const PreparedAdjustment prepared = prepare_adjustment(c.adjustment, c.mode);
        // The bound stops at the last whole pixel, so the loose samples in `want` keep their input
        // values.
        for (std::size_t i = 0; i + c.channels <= want.samples.size(); i += c.channels) {
            adjust_pixel(prepared, &want.samples[i], c.mode);
        }
        pictures::FloatImage many = image, one = image;
        apply_adjustment(c.adjustment, many, c.mode);
        // An arena of one thread forces the serial run; the other call may use as many workers as
        // the default arena has.
        tbb::task_arena(1).execute([&] { apply_adjustment(c.adjustment, one, c.mode); });
        // Equality is exact, so the split into rows may not change even the last bit of a float.
        EXPECT_EQ(many, want) << c.what;
        EXPECT_EQ(one, want) << c.what;
    }
}

TEST(Adjust, ShadowsHighlightsRegionReadsAMargin) {
    // The result is smaller than the source by 91 pixels on each side: 438 − 2 · 91 = 256.
    pictures::FloatImage source = pictures::new_float_image(438, 438, 4, 0.0f);
    for (std::size_t i = 0; i < source.pixels(); ++i) {
        float* p = &source.samples[i * 4];
        // The source is premultiplied: 0.1 at alpha 0.5 stands for a straight 0.2. The result is
        // straight, so 0.1976 is expected below rather than half of it.
        p[0] = p[1] = p[2] = 0.1f;
        p[3] = 0.5f;
    }
    source.pixel(200, 200)[3] = 0;  // a transparent pixel inside
    const pictures::FloatImage out = adjust_region(ShadowsHighlights{0, 50}, source, C::Rgb);
    EXPECT_EQ(out.width, 256u);
    EXPECT_EQ(out.height, 256u);
    // Source pixel (200, 200) lands at 200 − 91 = 109. Its colour samples are still 0.1, but with
    // alpha 0 the result must be 0.
    EXPECT_EQ(out.pixel(109, 109)[0], 0.0f);
    // Straight 0.2 under a blurred straight 0.2: t = 0.2² · 0.5.
    EXPECT_NEAR(out.pixel(0, 0)[0], 0.2f - 0.6f * 0.02f * 0.2f, 1e-5f);
    EXPECT_EQ(out.pixel(0, 0)[3], 0.5f);
    // A source of 100 is narrower than the two margins together, 182, so no pixel remains and the
    // result is empty.
    const pictures::FloatImage small =
        adjust_region(ShadowsHighlights{50, 0}, pictures::new_float_image(100, 100, 4, 0), C::Rgb);
    EXPECT_EQ(small.pixels(), 0u);
}

}  // namespace
