/*
 * Checks the blend formulas on bare colour channels, and then the blending of a colour into a
 * stored pixel. The table tests pass a mode, a colour model, a backdrop and a source through
 * blend, which calls the renderer's function with plain pointers, and run compares each channel
 * within 1e-5. Separable modes mostly need a single channel, while the others need all the
 * channels of their model, because they work on luminosity, saturation or chroma.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "model/blend_mode.hpp"
#include "raster-core/blend.hpp"

namespace {

using namespace raster_core;
using M = BlendMode;
using C = ColorMode;

// The three vectors must be equally long: the backdrop's length sets the channel count, and blend
// reads that many samples from the source. None of them holds alpha.
struct BlendCase {
    M mode;
    C model;
    std::vector<float> backdrop, source, expected;
};

std::vector<float> blend(M mode, C model, const std::vector<float>& backdrop, const std::vector<float>& source) {
    // −9 lies outside every expected result, so a channel that is never written fails the
    // comparison.
    std::vector<float> out(backdrop.size(), -9.0f);
    blend_channels(mode, model, backdrop.data(), source.data(), out.data(), backdrop.size());
    return out;
}

void run(const std::vector<BlendCase>& cases) {
    for (const auto& c : cases) {
        const std::vector<float> got = blend(c.mode, c.model, c.backdrop, c.source);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.expected[i], 1e-5f)
                << model::kBlendModeNames[std::size_t(c.mode)] << " model " << int(c.model) << " channel " << i;
        }
    }
}

TEST(Blend, SeparableModes) {
    const float nan = NAN;
    // Clamping differs between modes: Normal and LinearDodge let 1.5 through and Multiply keeps
    // −0.25, while LinearBurn stops at 0 and Screen at 1. The zero divisors are pinned as well:
    // ColorBurn with source 0 gives 1 on a backdrop of 1 and 0 on 0.5, and Divide by 0 gives 1, or
    // 0 on a backdrop of 0. For Darken, a NaN source leaves the backdrop.
    run({
        {M::Normal, C::Rgb, {0.2f}, {1.5f}, {1.5f}},
        {M::Screen, C::Rgb, {0.2f}, {1.5f}, {1.0f}},
        {M::LinearDodge, C::Rgb, {0.7f}, {0.8f}, {1.5f}},
        {M::ColorBurn, C::Rgb, {1.0f}, {0.0f}, {1.0f}},
        {M::ColorBurn, C::Rgb, {0.5f}, {0.0f}, {0.0f}},
        {M::ColorBurn, C::Rgb, {0.8f}, {0.5f}, {0.6f}},
        {M::ColorDodge, C::Rgb, {0.0f}, {1.0f}, {0.0f}},
        {M::ColorDodge, C::Rgb, {0.25f}, {0.5f}, {0.5f}},
        {M::Divide, C::Rgb, {0.5f}, {0.0f}, {1.0f}},
        {M::Divide, C::Rgb, {0.0f}, {0.0f}, {0.0f}},
        {M::Divide, C::Rgb, {0.2f}, {0.4f}, {0.5f}},
        {M::HardMix, C::Rgb, {0.5f}, {0.5f}, {1.0f}},
        {M::HardMix, C::Rgb, {0.5f}, {0.49f}, {0.0f}},
        {M::Darken, C::Rgb, {0.4f}, {nan}, {0.4f}},
        {M::Lighten, C::Rgb, {0.4f}, {0.6f}, {0.6f}},
        {M::Multiply, C::Rgb, {-0.5f}, {0.5f}, {-0.25f}},
        {M::LinearBurn, C::Rgb, {0.3f}, {0.4f}, {0.0f}},
        {M::Overlay, C::Rgb, {0.25f}, {0.5f}, {0.25f}},
        {M::Overlay, C::Rgb, {0.75f}, {0.5f}, {0.75f}},
        {M::SoftLight, C::Rgb, {0.25f}, {0.75f}, {0.375f}},
        {M::SoftLight, C::Rgb, {0.5f}, {0.25f}, {0.375f}},
        {M::HardLight, C::Rgb, {0.5f}, {0.75f}, {0.75f}},
        {M::VividLight, C::Rgb, {0.5f}, {0.75f}, {1.0f}},
        {M::VividLight, C::Rgb, {0.5f}, {0.25f}, {0.0f}},
        {M::LinearLight, C::Rgb, {0.5f}, {0.6f}, {0.7f}},
        {M::PinLight, C::Rgb, {0.5f}, {0.1f}, {0.2f}},
        {M::PinLight, C::Rgb, {0.5f}, {0.9f}, {0.8f}},
        {M::Difference, C::Rgb, {0.2f}, {0.9f}, {0.7f}},
        {M::Exclusion, C::Rgb, {0.5f}, {0.5f}, {0.5f}},
        {M::Subtract, C::Rgb, {0.3f}, {0.5f}, {0.0f}},
        {M::Multiply, C::Cmyk, {0.5f, 1, 0.2f, 0.4f}, {0.5f, 0.5f, 1, 0.5f}, {0.25f, 0.5f, 0.2f, 0.2f}},
    });
}

TEST(Blend, NonSeparableModesByColourModel) {
    // 0.27 + 0.118 + 0.011 = 0.399. A grey source has no saturated hue to give, so Hue leaves only
    // this luminosity.
    const float grey = 0.3f * 0.9f + 0.59f * 0.2f + 0.11f * 0.1f;  // luminosity of the rgb backdrop
    // For Color on rgb, red (luminosity 0.3) is raised by 0.2 to (1.2, 0.2, 0.2), then drawn
    // towards 0.5 by 0.5 / 0.7, which gives 1 and 0.2857. For Luminosity, red is lowered by 0.2 to
    // (0.8, −0.2, −0.2), then drawn towards 0.1 by 0.1 / 0.3, which gives 0.3333 and 0.
    // DarkerColor keeps the backdrop on a tie. In lab, Hue keeps the backdrop's chroma 0.3 and
    // turns it to the source's direction: b = 0.5 + 0.3.
    run({
        // gray: one channel, hue, saturation and colour keep the backdrop
        {M::Hue, C::Gray, {0.3f}, {0.8f}, {0.3f}},
        {M::Color, C::Gray, {0.3f}, {0.8f}, {0.3f}},
        {M::Luminosity, C::Gray, {0.3f}, {0.8f}, {0.8f}},
        {M::DarkerColor, C::Gray, {0.3f}, {0.8f}, {0.3f}},
        {M::LighterColor, C::Gray, {0.3f}, {1.8f}, {1.8f}},
        // rgb
        {M::Hue, C::Rgb, {0.9f, 0.2f, 0.1f}, {0.5f, 0.5f, 0.5f}, {grey, grey, grey}},
        {M::DarkerColor, C::Rgb, {1, 0, 0}, {0, 0.3f / 0.59f, 0}, {1, 0, 0}},
        {M::LighterColor, C::Rgb, {0.2f, 0.2f, 0.2f}, {0.9f, 0.9f, 0.9f}, {0.9f, 0.9f, 0.9f}},
        // colour that pushes a channel above 1 is pulled back towards the luminosity
        {M::Color, C::Rgb, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, {1, 0.285714f, 0.285714f}},
        // luminosity pulls a channel that would go below 0 back towards the luminosity
        {M::Luminosity, C::Rgb, {1, 0, 0}, {0.1f, 0.1f, 0.1f}, {0.333333f, 0, 0}},
        {M::Saturation, C::Rgb, {0.6f, 0.4f, 0.2f}, {0.5f, 0.5f, 0.5f}, {0.438f, 0.438f, 0.438f}},
        // cmyk: K from the backdrop for colour, from the source for luminosity
        {M::Color, C::Cmyk, {0.5f, 0.5f, 0.5f, 0.1f}, {1, 0, 0, 0.9f}, {1, 0.285714f, 0.285714f, 0.1f}},
        {M::Luminosity, C::Cmyk, {0.5f, 0.5f, 0.5f, 0.1f}, {0.2f, 0.2f, 0.2f, 0.9f}, {0.2f, 0.2f, 0.2f, 0.9f}},
        {M::DarkerColor, C::Cmyk, {0.5f, 0.5f, 0.5f, 0.1f}, {0.2f, 0.2f, 0.2f, 0.9f}, {0.2f, 0.2f, 0.2f, 0.9f}},
        // lab: L, a, b with a and b around 0.5
        {M::Saturation, C::Lab, {0.4f, 0.8f, 0.3f}, {0.9f, 0.5f, 0.5f}, {0.4f, 0.5f, 0.5f}},
        {M::Color, C::Lab, {0.4f, 0.8f, 0.3f}, {0.9f, 0.2f, 0.6f}, {0.4f, 0.2f, 0.6f}},
        {M::Luminosity, C::Lab, {0.4f, 0.8f, 0.3f}, {0.9f, 0.2f, 0.6f}, {0.9f, 0.8f, 0.3f}},
        {M::Hue, C::Lab, {0.4f, 0.8f, 0.5f}, {0.9f, 0.5f, 0.7f}, {0.4f, 0.5f, 0.8f}},
        {M::DarkerColor, C::Lab, {0.4f, 0.8f, 0.3f}, {0.4f, 0.2f, 0.6f}, {0.4f, 0.8f, 0.3f}},
    });
}

TEST(Blend, SetSaturationKeepsTheOrderOfComponents) {
    float out[3];
    const float in[] = {0.2f, 0.8f, 0.5f};
    // The smallest component goes to 0, the largest to the new saturation, and the middle one
    // keeps its relative place: (0.5 − 0.2) / (0.8 − 0.2) · 0.3 = 0.15.
    set_saturation(out, in, 0.3f);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[1], 0.3f);
    EXPECT_FLOAT_EQ(out[2], 0.15f);
    const float equal[] = {0.4f, 0.4f, 0.1f};  // of equal values the later counts as the larger
    // The first 0.4 counts as the middle one here, but its relative place is 1, so it also gets
    // the full 0.6.
    set_saturation(out, equal, 0.6f);
    EXPECT_FLOAT_EQ(out[0], 0.6f);
    EXPECT_FLOAT_EQ(out[1], 0.6f);
    EXPECT_FLOAT_EQ(out[2], 0.0f);
}

TEST(Blend, ColourIntoAPremultipliedPixel) {
    // Premultiplied with alpha 0.5, so the straight colour is (0.2, 0.4, 0.6).
    std::vector<float> pixel{0.1f, 0.2f, 0.3f, 0.5f};
    const float white[] = {1, 1, 1};
    // A strength of zero or below must leave the pixel exactly as it was; the last call of this
    // test starts from the same values.
    for (const float strength : {0.0f, -1.0f}) {
        blend_color_into_pixel(pixel.data(), 4, white, M::Normal, C::Rgb, strength);
        EXPECT_EQ(pixel, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f}));
    }
    // With alpha 0 there is no straight colour to recover by division, so the samples stay
    // untouched, even nonzero ones.
    std::vector<float> clear{0.1f, 0.2f, 0.3f, 0.0f};
    blend_color_into_pixel(clear.data(), 4, white, M::Normal, C::Rgb, 1);
    EXPECT_EQ(clear, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f}));
    blend_color_into_pixel(pixel.data(), 4, white, M::Normal, C::Rgb, 0.5f);
    EXPECT_FLOAT_EQ(pixel[0], (0.2f + 0.5f * 0.8f) * 0.5f);  // halfway from 0.2 to 1, times alpha
    // The straight 0.6 moves halfway to 1, giving 0.8, and is stored as 0.4; alpha does not
    // change.
    EXPECT_FLOAT_EQ(pixel[2], (0.6f + 0.5f * 0.4f) * 0.5f);
    EXPECT_EQ(pixel[3], 0.5f);
}

}  // namespace
