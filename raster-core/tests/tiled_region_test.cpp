/*
 * Tests reading and writing rectangles of pixels in a picture kept as 256 by 256 tiles. Rectangles
 * are half-open, from the top left corner to one past the bottom right, and may reach into
 * negative coordinates. A write converts samples to the picture's sample kind and drops tiles left
 * with nothing but fill, and a read turns them back into floats, with the fill standing in for
 * tiles that are not stored. The bounds tests build on the same writes, so they depend on which
 * tiles survive.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "raster_builders.hpp"

using platform::testing::FailsWith;

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using pictures::SampleKind;

using Coords = std::vector<TileCoord>;

// Tile indices round down, not towards zero, so pixel -1 belongs to tile -1, and tiles come row by
// row. The end is exclusive: a width of 256 stays in tile 0, while 257 includes pixel 256 and so
// adds tile 1. A rectangle without width gives an empty list, not an error.
TEST(TiledRegion, TilesInRect) {
    EXPECT_EQ(tiles_in_rect({-1, -1, 1, 1}).value(), (Coords{{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}));
    EXPECT_EQ(tiles_in_rect({0, 0, 256, 256}).value(), (Coords{{0, 0}}));
    EXPECT_EQ(tiles_in_rect({0, 0, 257, 1}).value(), (Coords{{0, 0}, {1, 0}}));
    EXPECT_TRUE(tiles_in_rect({5, 5, 5, 10}).value().empty());
}

TEST(TiledRegion, SamplesAreStoredInTheTileKind) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Integer kinds clamp to 0..1, round to the nearest code and store NaN as 0. For U8, 0.5 * 255
    // = 127.5 becomes code 128, and the fill 0.25 * 255 = 63.75 becomes 64. F16 has steps of
    // 1/1024 just above 1, so 1 + 1/4096 falls back to 1, while F32 keeps it. The comparison is
    // exact, so expected values are spelled as code times step.
    const struct {
        SampleKind kind;
        float in, out, fill;  // fill: how the rest of the tile stores the fill 0.25
    } cases[] = {
        {SampleKind::U8, 0.5f, 128 * 0.003921569f, 64 * 0.003921569f},
        {SampleKind::U8, 1.7f, 1.0f, 64 * 0.003921569f},
        {SampleKind::U8, -3.0f, 0.0f, 64 * 0.003921569f},
        {SampleKind::U8, nan, 0.0f, 64 * 0.003921569f},
        {SampleKind::U16, 0.5f, 32768 * 1.5259022e-5f, 16384 * 1.5259022e-5f},
        {SampleKind::U16, nan, 0.0f, 16384 * 1.5259022e-5f},
        {SampleKind::F16, 1.0f + 1.0f / 4096, 1.0f, 0.25f},
        {SampleKind::F32, 1.0f + 1.0f / 4096, 1.0f + 1.0f / 4096, 0.25f},
    };
    for (const auto& c : cases) {
        TiledImage picture(unlimited_store(), 0.25f, false, ColorMode::Gray, c.kind);
        // One written pixel creates the whole tile, whose other pixels take the fill in its stored
        // form. That is why x = 1 and x = 256 can read differently below.
        ASSERT_TRUE(write_region(picture, 0, 0, solid(1, 1, {c.in})));
        EXPECT_EQ(read_region(picture, {0, 0, 1, 1}).value().samples[0], c.out) << c.in;
        EXPECT_EQ(read_region(picture, {1, 0, 2, 1}).value().samples[0], c.fill);
        EXPECT_EQ(read_region(picture, {256, 0, 257, 1}).value().samples[0], 0.25f);  // no tile: the fill itself
    }
}

TEST(TiledRegion, EmptyTilesAreNotStored) {
    // Half a step of a 16-bit sample. With a fill of 0, alpha up to and including this value
    // counts as empty, whatever the colour. The next float above it is content, and so is NaN.
    constexpr float kEps = 0.5f / 65535.0f;
    const struct {
        const char* what;
        float fill;
        SampleKind kind;
        std::vector<float> pixel;
        bool stored;
    } cases[] = {
        {"transparent with colour", 0, SampleKind::F32, {0.7f, 0.2f, 0.1f, 0.0f}, false},
        {"alpha at the limit", 0, SampleKind::F32, {0, 0, 0, kEps}, false},
        {"alpha above the limit", 0, SampleKind::F32, {0, 0, 0, std::nextafter(kEps, 1.0f)}, true},
        {"NaN alpha", 0, SampleKind::F32, {0, 0, 0, std::numeric_limits<float>::quiet_NaN()}, true},
        {"the quantised fill", 0.5f, SampleKind::U8, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f}, false},
        {"off the fill", 0.5f, SampleKind::F32, {0.5f, 0.5f, 0.5f, 0.51f}, true},
    };
    for (const auto& c : cases) {
        TiledImage picture(unlimited_store(), c.fill, true, ColorMode::Rgb, c.kind);
        // An opaque tile goes in first, so the second write has to remove a stored tile rather
        // than merely avoid creating one. Both cover the full tile, so no old pixel can keep it
        // alive.
        ASSERT_TRUE(write_region(picture, 0, 0, solid(256, 256, {0.9f, 0.9f, 0.9f, 1})));
        ASSERT_TRUE(write_region(picture, 0, 0, solid(256, 256, c.pixel)));
        EXPECT_EQ(picture.tiles().size(), c.stored ? 1u : 0u) << c.what;
        // Dropping a tile must also give its memory back to the store. A stored RGBA tile in F32
        // counts 256 * 256 * 4 * 4 = 1048576 bytes.
        EXPECT_EQ(picture.store()->resident(), c.stored ? 256u * 256 * 4 * pictures::bytes_per_sample(c.kind) : 0u);
    }
    TiledImage u8(unlimited_store(), 0.5f, false, ColorMode::Gray, SampleKind::U8);
    EXPECT_EQ(read_region(u8, {0, 0, 1, 1}).value().samples[0], 0.5f);  // missing tiles read as the fill itself
}

TEST(TiledRegion, AWriteKeepsThePixelsAroundIt) {
    auto store = unlimited_store();
    // Pixels -300 to 299 touch tiles -2 to 1 on each axis, hence 4 * 4 = 16 tiles. The white patch
    // spans the corner where four of them meet, so each must merge new pixels with old ones.
    TiledImage picture = rgba_picture(store, -300, -300, solid(600, 600, {0.1f, 0.2f, 0.3f, 1}));
    ASSERT_TRUE(write_region(picture, -10, -10, solid(20, 20, {1, 1, 1, 1})));
    EXPECT_EQ(picture.tiles().size(), 16u);
    const pictures::FloatImage back = read_region(picture, {-12, -12, 12, 12}).value();
    for (std::size_t y = 0; y < 24; ++y) {
        for (std::size_t x = 0; x < 24; ++x) {
            // The read starts 2 pixels before the patch, so the patch covers indices 2 to 21 of
            // the 24.
            const bool inside = x >= 2 && x < 22 && y >= 2 && y < 22;
            EXPECT_EQ(back.pixel(x, y)[0], inside ? 1.0f : 0.1f) << x << "," << y;
        }
    }
}

TEST(TiledRegion, RefusesTilesOfTheWrongSizeAndPicturesOfOtherChannels) {
    TiledImage picture(unlimited_store(), 0, true, ColorMode::Rgb, SampleKind::U8);
    // A tile has to arrive complete: 256 * 256 pixels with 4 channels, alpha included, make 262144
    // samples.
    const auto short_tile = write_tile(picture, {0, 0}, std::vector<float>(100, 1.0f));
    ASSERT_THAT(short_tile, FailsWith("a tile needs 262144 samples, not 100"));
    const auto gray = write_region(picture, 0, 0, solid(2, 2, {1}));
    ASSERT_THAT(gray, FailsWith("a picture of 1 channels cannot be written into one of 4"));
}

TEST(TiledRegion, WritesAtTheEdgeOfTheCoordinateRange) {
    TiledImage picture(unlimited_store(), 0, false, ColorMode::Gray, SampleKind::F32);
    // Only the first of the four columns fits, because an exclusive end of INT32_MAX makes
    // INT32_MAX - 1 the last column a rectangle can name. The rest is dropped and the write still
    // succeeds. Start plus width exceeds 32 bits here, so that sum needs a wider type.
    ASSERT_TRUE(write_region(picture, INT32_MAX - 1, 0, solid(4, 1, {0.5f})));
    EXPECT_EQ(read_region(picture, {INT32_MAX - 2, 0, INT32_MAX, 1}).value().samples, (std::vector<float>{0, 0.5f}));
}

TEST(TiledRegion, ContentBounds) {
    auto store = unlimited_store();
    TiledImage picture(store, 0, true, ColorMode::Rgb, SampleKind::U8);
    EXPECT_EQ(content_bounds(picture), (PixelRect{0, 0, 0, 0}));
    ASSERT_TRUE(write_region(picture, 300, 5, solid(1, 1, {0, 0, 0, 1})));
    EXPECT_EQ(content_bounds(picture), (PixelRect{300, 5, 301, 6}));
    ASSERT_TRUE(write_region(picture, -3, 700, solid(1, 1, {0, 0, 0, 0.5f})));
    EXPECT_EQ(content_bounds(picture), (PixelRect{-3, 5, 301, 701}));
    TiledImage gray(store, 0.5f, false, ColorMode::Gray, SampleKind::F32);
    // Pixels equal to the fill are not content, even when another pixel keeps their tile stored.
    // Only the 0.6 at (20, 12) counts, although (10, 10) lies in the same tile.
    ASSERT_TRUE(write_region(gray, 10, 10, solid(2, 1, {0.5f})));
    ASSERT_TRUE(write_region(gray, 20, 12, solid(1, 1, {0.6f})));
    EXPECT_EQ(content_bounds(gray), (PixelRect{20, 12, 21, 13}));
}

TEST(TiledRegion, TileBoundsJoinTheSquaresOfStoredTiles) {
    auto store = unlimited_store();
    TiledImage picture(store, 0, true, ColorMode::Rgb, SampleKind::U8);
    EXPECT_EQ(tile_bounds(picture), (PixelRect{0, 0, 0, 0}));
    ASSERT_TRUE(write_region(picture, 300, 5, solid(1, 1, {0, 0, 0, 1})));
    EXPECT_EQ(tile_bounds(picture), (PixelRect{256, 0, 512, 256}));
    // Pixel (-3, 700) lies in tile (-1, 2), which covers x -256 to 0 and y 512 to 768. Joined with
    // the first tile, this gives the rectangle below.
    ASSERT_TRUE(write_region(picture, -3, 700, solid(1, 1, {0, 0, 0, 0.5f})));
    EXPECT_EQ(tile_bounds(picture), (PixelRect{-256, 0, 512, 768}));
    // The last tile would end at 2^31, one more than a 32-bit coordinate holds, so its right edge
    // is cut to INT32_MAX.
    ASSERT_TRUE(write_region(picture, INT32_MAX - 1, 0, solid(1, 1, {0, 0, 0, 1})));
    EXPECT_EQ(tile_bounds(picture), (PixelRect{-256, 0, INT32_MAX, 768}));
}

TEST(TiledRegion, ClonesShareTilesUntilChanged) {
    auto store = unlimited_store();
    TiledImage picture = rgba_picture(store, 0, 0, solid(1, 1, {1, 0, 0, 1}));
    // Copying the picture must behave like copying its pixels: a write to the clone may not show
    // through in the original, even where both started from the same tile.
    TiledImage clone = picture;
    ASSERT_TRUE(write_region(clone, 0, 0, solid(1, 1, {0, 1, 0, 1})));
    EXPECT_EQ(read_region(picture, {0, 0, 1, 1}).value().samples, (std::vector<float>{1, 0, 0, 1}));
    EXPECT_EQ(read_region(clone, {0, 0, 1, 1}).value().samples, (std::vector<float>{0, 1, 0, 1}));
}

}  // namespace
