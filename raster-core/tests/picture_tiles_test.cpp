/*
 * Covers the conversion of decoded pictures into tiled ones, which moves rows over in bands and
 * rearranges channels without converting colour. The samples are consumed on the way, and a
 * picture whose sample count does not match its dimensions is refused before that.
 */
#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "raster-core/picture_tiles.hpp"
#include "raster_builders.hpp"

using platform::testing::FailsWith;

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using pictures::DecodedPicture;
using pictures::SampleKind;

// A grey picture whose pixel value is its row number (mod 256).
DecodedPicture rows_picture(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> samples(std::size_t(width) * height);
    // With a width of 0 there are no samples, so the division is not reached.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i / width);
    return {pictures::SampleBuffer{std::move(samples)}, width, height, false, pictures::ColorSpaceKind::Gray};
}

TEST(PictureTiles, MovesEveryBandAndGivesTheSamplesBack) {
    DecodedPicture picture = rows_picture(3, 300);
    auto tiled = picture_to_tiled(std::move(picture), {true, ColorMode::Rgb, SampleKind::U8}, unlimited_store());
    ASSERT_TRUE(tiled);
    // The moved-from picture is read on purpose: its sample memory must have been given up.
    EXPECT_EQ(picture.samples.size(), 0u);
    EXPECT_EQ(tiled->tiles().size(), 2u);
    // Rows 255 and 256 lie on either side of the tile border, where the grey value falls from 255
    // back to 0.
    for (const std::int32_t row : {0, 255, 256, 299}) {
        const pictures::FloatImage pixel = read_region(*tiled, {2, row, 3, row + 1}).value();
        // The factor is 1/255 as a float, so row 299 holds 43 and reads as about 0.169.
        const float v = float(row % 256) * 0.003921569f;
        EXPECT_EQ(pixel.samples, (std::vector<float>{v, 0, 0, 1})) << row;  // one grey channel copied, alpha 1
    }
    // Row 300 lies inside the second tile but below the picture, so it must stay transparent
    // rather than get the alpha of 1 given to opaque pixels.
    EXPECT_EQ(read_region(*tiled, {0, 300, 1, 301}).value().samples, (std::vector<float>{0, 0, 0, 0}));
}

TEST(PictureTiles, EmptyPicturesAndChannelArrangements) {
    auto empty = picture_to_tiled(rows_picture(5, 0), {}, unlimited_store());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->tiles().empty());
    const DecodedPicture rgba{pictures::SampleBuffer{std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}}, 1, 1, true,
                              pictures::ColorSpaceKind::Rgb};
    // Gray takes the first channel as it is, with no luminance computed from the three.
    EXPECT_EQ(picture_rows_to_float(rgba, 0, 1, {false, ColorMode::Gray, SampleKind::F32}).samples,
              (std::vector<float>{0.1f}));
    // The missing fourth ink is filled with 0, and alpha moves from fourth to fifth place.
    EXPECT_EQ(picture_rows_to_float(rgba, 0, 1, {true, ColorMode::Cmyk, SampleKind::F32}).samples,
              (std::vector<float>{0.1f, 0.2f, 0.3f, 0, 0.4f}));
}

TEST(PictureTiles, RefusesPicturesWhoseSamplesDoNotFillThem) {
    // The second size needs a product just under 2^64, too large for a signed 64-bit count, and
    // the message must still name the real dimensions.
    const struct {
        std::uint32_t width, height;
        bool alpha;
        pictures::ColorSpaceKind model;
        const char* error;
    } cases[] = {
        {4096, 300, false, pictures::ColorSpaceKind::Gray,
         "the image is damaged: it has 10 samples where 4096 by 300 by 1 are needed"},
        {INT32_MAX, INT32_MAX, true, pictures::ColorSpaceKind::Rgb,
         "the image is damaged: it has 10 samples where 2147483647 by 2147483647 by 4 are needed"},
    };
    for (const auto& c : cases) {
        DecodedPicture picture{pictures::SampleBuffer{std::vector<std::uint8_t>(10)}, c.width, c.height, c.alpha,
                               c.model};
        const auto tiled = picture_to_tiled(std::move(picture), {}, unlimited_store());
        ASSERT_THAT(tiled, FailsWith(c.error));
    }
}

}  // namespace
