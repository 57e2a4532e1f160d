/*
 * Checks how new_filled_image builds a four-channel picture of one colour and how its shared
 * handle behaves. A colour whose parts all equal zero, negative zero included, must come out as
 * positive zeros, while an alpha of 1e-30 still counts as a fill. Writes go through pixels_mut,
 * which has to part the written handle from its clones first.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "compositor/filled_image.hpp"

namespace compositor {
namespace {

TEST(FilledImage, FillsEveryPixelUnlessTheColourIsZero) {
    const struct {
        Rgba color;
        bool filled;
    } cases[] = {
        {{0, 0, 0, 0}, false},
        {{-0.0f, 0, 0, 0}, false},
        {{0, 0, 0, 1e-30f}, true},
        {{0.5f, 0.25f, 0, 0.5f}, true},
    };
    for (const auto& c : cases) {
        const SharedImage image = new_filled_image(3, 2, c.color);
        ASSERT_EQ(image->samples.size(), 24u);
        EXPECT_EQ(image->channels, 4u);
        const Rgba want = c.filled ? c.color : Rgba{};
        for (std::size_t i = 0; i < 24; i += 4) {
            EXPECT_EQ(image->samples[i], want.r);
            EXPECT_EQ(image->samples[i + 3], want.a);
            // Equality treats -0.0 and 0.0 alike, so the sign bit is looked at separately.
            EXPECT_FALSE(std::signbit(image->samples[i]) && !c.filled);
        }
    }
}

TEST(FilledImage, AnEmptySizeGivesAnEmptyFourChannelPicture) {
    const SharedImage image = new_filled_image(0, 0, {1, 1, 1, 1});
    EXPECT_TRUE(image->samples.empty());
    EXPECT_EQ(image->channels, 4u);
}

TEST(FilledImage, WritingThroughOneHandleLeavesItsCloneAlone) {
    SharedImage image = new_filled_image(2, 2, {0.1f, 0.1f, 0.1f, 1});
    const SharedImage clone = image;
    pixels_mut(image).samples[0] = 0.9f;
    EXPECT_FLOAT_EQ(clone->samples[0], 0.1f);
    EXPECT_FLOAT_EQ(image->samples[0], 0.9f);
}

}  // namespace
}  // namespace compositor
