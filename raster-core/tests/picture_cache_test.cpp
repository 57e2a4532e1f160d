/*
 * Exercises a picture cache with a byte budget that evicts by last use. A lookup has three
 * outcomes: nothing known, a picture, or a null pointer for a remembered refusal, and a successful
 * lookup counts as a use.
 */
#include <gtest/gtest.h>

#include "picture_cache.hpp"

namespace {

using raster_core::CanvasImage;
using raster_core::PictureCache;

// A picture of 4 by 1 pixels: 16 bytes.
std::shared_ptr<const CanvasImage> picture() {
    const std::uint8_t rgba[16] = {};
    return CanvasImage::from_rgba(4, 1, rgba);
}

TEST(PictureCache, GivesUpTheLeastRecentlyUsed) {
    // Room for exactly two pictures of 16 bytes.
    PictureCache cache(32);
    const auto a = picture(), b = picture();
    cache.keep("a", a);
    cache.keep("b", b);
    cache.keep("refused", nullptr);
    EXPECT_EQ(cache.find("a"), a);  // a is now used after b
    cache.keep("c", picture());
    EXPECT_EQ(cache.find("b"), std::nullopt);
    EXPECT_EQ(cache.find("a"), a);
    EXPECT_NE(cache.find("c"), std::nullopt);
    EXPECT_EQ(cache.bytes(), 32u);
    // The refusal costs no bytes but still counts as an entry beside a and c.
    EXPECT_EQ(cache.size(), 3u);
}

TEST(PictureCache, KeepsRefusalsAndNothingBeyondTheBudget) {
    // One picture of 16 bytes exceeds this budget by itself.
    PictureCache cache(8);
    cache.keep("large", picture());
    EXPECT_EQ(cache.find("large"), std::nullopt);
    cache.keep("refused", nullptr);
    const auto kept = cache.find("refused");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, nullptr);
    EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
