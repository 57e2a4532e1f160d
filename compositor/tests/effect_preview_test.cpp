// Preview pictures of effect kinds and masks.
#include <gtest/gtest.h>

#include "compositor/effect_preview.hpp"
#include "model/scene/frame_conversion.hpp"
#include "scene_builders.hpp"

namespace compositor {
namespace {

using namespace testing;

// Renders with fixed settings, so that two previews in a test differ only through their effects
// and masks.
FloatImage preview(std::vector<model::EffectNode> effects, std::vector<model::Mask> masks = {}) {
    auto p = render_effect_preview(std::move(effects), std::move(masks), 1.0, kSceneEffects);
    EXPECT_TRUE(p);
    return p ? std::move(*p) : FloatImage{};
}

// The sample is placed 7 pixels in and 4 down, so sample pixel (20, 30) is read at (27, 34). Pixel
// (3, 2) lies in the surrounding margin and stays transparent.
TEST(EffectPreview, ShowsTheSamplePictureInTheMiddle) {
    const FloatImage plain = preview({});
    ASSERT_EQ(plain.width, kPreviewWidth);
    ASSERT_EQ(plain.height, kPreviewHeight);
    const Pixels picture = sample_picture();
    for (const auto& [x, y] : {std::pair{0, 0}, {41, 23}, {81, 45}, {20, 30}}) {
        const float* want = &picture.buffer->samples[(std::size_t(y) * kSamplePictureWidth + std::size_t(x)) * 4];
        const float* got = plain.pixel(std::size_t(x) + 7, std::size_t(y) + 4);
        for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(got[c], want[c]) << x << "," << y;
    }
    EXPECT_FLOAT_EQ(plain.pixel(3, 2)[3], 0);
    // The green block of the sample: 0.85 is byte 217.
    EXPECT_FLOAT_EQ(picture.buffer->samples[(12 * kSamplePictureWidth + 10) * 4 + 1],
                    model::scene::srgb8_to_linear_table()[217]);
    EXPECT_FLOAT_EQ(picture.buffer->samples[(12 * kSamplePictureWidth + 10) * 4], 0);
}

TEST(EffectPreview, TimeEffectsBecomeGhostCopies) {
    // Pixel (5, 27) lies left of the sample, which begins at x 7, so any alpha there must come
    // from a ghost copy.
    const auto ghosts = [](model::Effect e) { return preview({effect(std::move(e))}).pixel(5, 27)[3]; };
    // One copy of alpha 0.5 lies over one of 0.25: 0.5 + 0.25 * (1 - 0.5) = 0.625.
    EXPECT_FLOAT_EQ(ghosts(model::effects::Echo{}), 0.625f) << "trail: 0.5 over 0.25";
    EXPECT_FLOAT_EQ(ghosts(model::effects::PosterizeTime{}), 1.0f);
    EXPECT_FLOAT_EQ(preview({}).pixel(5, 27)[3], 0.0f);
}

// A blur of 0 is drawn as 2.5 so that the preview shows something. The two pictures have to match
// exactly, while a blur of 5 must differ from both the raised one and the plain sample.
TEST(EffectPreview, InvisibleParametersAreRaised) {
    const FloatImage none = preview({effect(blur(0))});
    const FloatImage least = preview({effect(blur(2.5))});
    EXPECT_EQ(none.samples, least.samples);
    EXPECT_NE(none.samples, preview({}).samples);
    EXPECT_EQ(preview({effect(blur(5))}).samples.size(), none.samples.size());
    EXPECT_NE(preview({effect(blur(5))}).samples, none.samples) << "visible values are kept";
}

TEST(EffectPreview, MasksCutThePicture) {
    // Masks are placed in the sample's own pixels. The ellipse's centre (41, 23) therefore shows
    // at (48, 27), while (8, 5) is sample pixel (1, 1), twice the radius of 20 away from the
    // centre in x.
    const FloatImage masked = preview({}, {mask_of(ellipse(41, 23, 20, 15), model::MaskMode::Add)});
    EXPECT_FLOAT_EQ(masked.pixel(48, 27)[3], 1);
    EXPECT_FLOAT_EQ(masked.pixel(8, 5)[3], 0);
}

}  // namespace
}  // namespace compositor
