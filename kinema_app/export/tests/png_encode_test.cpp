// PNG encoding: the bytes come back exactly, in the promised format, and a buffer of the
// wrong length is refused.
#include "export/png_encode.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "expected_matchers.hpp"
#include "png_io.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace exports {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The picture the PNG bytes hold; none when they do not decode.
raster_core::testing::Rgba decode(const Bytes& png) {
    auto picture = raster_core::testing::decode_png(png);
    EXPECT_TRUE(picture) << "the PNG bytes do not decode";
    return picture.value_or(raster_core::testing::Rgba{});
}

// Bit depth, colour type and interlace method, as the IHDR chunk right after the
// signature holds them, and the compression level that the zlib header of the IDAT chunk
// after it names (0 for the fastest).
struct Header {
    int depth, colour, interlace, level;
    bool operator==(const Header&) const = default;
};

Header header_of(const Bytes& png) {
    EXPECT_EQ(std::string(png.begin() + 37, png.begin() + 41), "IDAT");
    return {png.at(24), png.at(25), png.at(28), png.at(42) >> 6};
}

TEST(PngEncode, PixelsComeBackExactlyAsRgbaOfEightBits) {
    const struct {
        std::uint32_t width, height;
        Bytes pixels;
    } cases[] = {
        {1, 1, {255, 0, 0, 255}}, {2, 1, {255, 0, 0, 255, 10, 20, 30, 0}},  // a transparent pixel keeps its colour
    };
    for (const auto& c : cases) {
        const auto png = encode_png_rgba8(c.width, c.height, c.pixels);
        ASSERT_THAT(png, Succeeded());
        EXPECT_EQ(header_of(*png), (Header{8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, 0}));
        const auto back = decode(*png);
        EXPECT_EQ(back.width, c.width);
        EXPECT_EQ(back.height, c.height);
        EXPECT_EQ(back.pixels, c.pixels);
    }
}

TEST(PngEncode, EveryRowSurvivesTheFilters) {
    constexpr std::uint32_t kWidth = 61, kHeight = 37;
    Bytes pixels(std::size_t{kWidth} * kHeight * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t((i * 7 + i / 244 * 13) ^ (i >> 3));
    const auto png = encode_png_rgba8(kWidth, kHeight, pixels);
    ASSERT_THAT(png, Succeeded());
    const auto back = decode(*png);
    EXPECT_EQ(back.width, kWidth);
    EXPECT_EQ(back.height, kHeight);
    EXPECT_EQ(back.pixels, pixels);
}

TEST(PngEncode, RefusesWhatIsNotOnePicture) {
    constexpr std::uint32_t kMost = std::numeric_limits<std::uint32_t>::max();
    const struct {
        std::uint32_t width, height;
        std::size_t bytes;
        const char* want;
    } cases[] = {
        {2, 2, 15, "Invalid buffer length: expected 16 got 15 for 2x2 image"},
        {2, 2, 17, "Invalid buffer length: expected 16 got 17 for 2x2 image"},
        {1, 0, 4, "Invalid buffer length: expected 0 got 4 for 1x0 image"},
        {kMost, kMost, 0, "the image is too large: image dimensions overflow"},
        {0, 0, 0, "the image could not be written: Invalid IHDR data"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(encode_png_rgba8(c.width, c.height, Bytes(c.bytes)), FailsWith(c.want))
            << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace exports
