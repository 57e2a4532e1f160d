/*
 * Feeds generated pictures to decode_thumbnail and checks the size, the pixels and the refusals.
 * The decoder returns an image of four bytes per pixel in BGRA order, shrunk so that its longest
 * side fits the limit, or null when the input cannot be used. The sources are built in memory with
 * flat colours or simple patterns, so the expected pixels can be worked out by hand. Further tests
 * cover the averaging, a large CMYK picture, other file formats and the limits on input.
 */
#include "shell/home/thumbnail.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "picture_files.hpp"
#include "psd_builders.hpp"

namespace shell::home {
namespace {

using pictures::testing::Bytes;

// One channel with the same eight-bit value everywhere, for tests where the size matters more than
// the content.
Bytes grey_png(std::uint32_t w, std::uint32_t h, std::uint16_t value = 128) {
    return pictures::testing::png(w, h, 1, false, std::vector<std::uint16_t>(std::size_t{w} * h, value));
}

TEST(ThumbnailTest, ShrinksToFitTheCardKeepingProportions) {
    // The longest side becomes 480 and the other follows, rounded: 1920 x 1080 shrinks by 4 to 480
    // x 270, and 481 x 100 gives 99.8, so 100. A side never drops below 1: 2000 x 1 would give
    // 0.24. Pictures that already fit keep their size.
    const struct {
        std::uint32_t w, h, thumb_w, thumb_h;
    } cases[] = {
        {1920, 1080, 480, 270}, {1080, 1920, 270, 480}, {480, 100, 480, 100}, {481, 100, 480, 100},
        {3, 2, 3, 2},           {2000, 1, 480, 1},      {1, 8192, 1, 480},    {8192, 2, 480, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const auto image = decode_thumbnail(grey_png(c.w, c.h));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, c.thumb_w);
        EXPECT_EQ(image->height, c.thumb_h);
        EXPECT_EQ(image->bytes.size(), std::size_t{c.thumb_w} * c.thumb_h * 4);
    }
}

TEST(ThumbnailTest, AGivenLongestSideReplacesTheCards) {
    // At 1280, 1000 x 3000 gives 1000 * 1280 / 3000 = 426.7, rounded to 427.
    const struct {
        std::uint32_t w, h, side, thumb_w, thumb_h;
    } cases[] = {
        {1920, 1080, 1280, 1280, 720},
        {640, 400, 1280, 640, 400},  // never grown
        {1000, 3000, 1280, 427, 1280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const auto image = decode_thumbnail(grey_png(c.w, c.h), c.side);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, c.thumb_w);
        EXPECT_EQ(image->height, c.thumb_h);
    }
    // A longest side of zero leaves no room for a pixel, so the answer is null, not an empty
    // image.
    EXPECT_EQ(decode_thumbnail(grey_png(4, 4), 0), nullptr);
}

TEST(ThumbnailTest, PixelsComeOutAsBgraAndAveragedOverWhatTheyCover) {
    // Red, then green at half alpha.
    const auto rgba = decode_thumbnail(pictures::testing::png(2, 1, 4, false, {255, 0, 0, 255, 0, 255, 0, 128}));
    ASSERT_NE(rgba, nullptr);
    // Red moves to the third byte. The green keeps its full 255 beside alpha 128, so colours are
    // not multiplied by alpha.
    EXPECT_EQ(rgba->bytes, (std::vector<std::uint8_t>{0, 0, 255, 255, 0, 255, 0, 128}));

    // Sixteen-bit samples scale down by 257, as 65535 / 257 = 255; the blue of 257 * 10 therefore
    // comes out as 10.
    const auto wide = decode_thumbnail(pictures::testing::png(1, 1, 3, true, {65535, 0, 257 * 10}));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->bytes, (std::vector<std::uint8_t>{10, 0, 255, 255}));

    const auto grey = decode_thumbnail(grey_png(1, 1, 77));
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->bytes, (std::vector<std::uint8_t>{77, 77, 77, 255}));

    // Columns of 0 and 250 in turn: each thumbnail pixel covers one of each.
    std::vector<std::uint16_t> stripes(960 * 2);
    // The width is even, so the parity of the index is that of the column, and both rows carry the
    // same stripes.
    for (std::size_t i = 0; i < stripes.size(); ++i) stripes[i] = i % 2 ? 250 : 0;
    const auto striped = decode_thumbnail(pictures::testing::png(960, 2, 1, false, stripes));
    ASSERT_NE(striped, nullptr);
    ASSERT_EQ(striped->width, 480u);
    ASSERT_EQ(striped->height, 1u);
    // Each pixel averages a block of 2 x 2: (0 + 250) / 2 = 125, which is 0x7D. pixel() holds
    // alpha in its top byte.
    for (std::uint32_t x = 0; x < striped->width; ++x) ASSERT_EQ(striped->pixel(x, 0), 0xFF7D7D7Du) << x;

    // A shrink by a factor that is no whole number still weighs every pixel once.
    const auto even = decode_thumbnail(grey_png(1001, 7, 200));
    ASSERT_NE(even, nullptr);
    // The factor is 1001 / 480, about 2.09, so source pixels are split between neighbours. The
    // height is 7 * 480 / 1001 = 3.4, rounded to 3. Weights that did not add up to one would shift
    // the flat 200 (0xC8) somewhere.
    ASSERT_EQ(even->width, 480u);
    ASSERT_EQ(even->height, 3u);
    for (std::uint32_t y = 0; y < even->height; ++y) {
        for (std::uint32_t x = 0; x < even->width; ++x) ASSERT_EQ(even->pixel(x, y), 0xFFC8C8C8u) << x << "," << y;
    }
}

// Transparent pixels lend no colour: each thumbnail pixel below covers one pixel of each
// column of the source.
TEST(ThumbnailTest, AveragesColourWeightedByAlpha) {
    // In the first case alpha is (0 + 255) / 2, rounded to 0x80, and the colour stays white
    // because the black pixel has no weight; a plain average would give grey. In the second, alpha
    // is 128 / 2 = 0x40 and the red stays full. With no alpha at all there is no weight to divide
    // by, and the result is zero.
    const struct {
        std::string name;
        std::array<std::uint16_t, 8> pair;  // two RGBA pixels, repeated across 960 x 1
        std::uint32_t pixel;
    } cases[] = {
        {"black transparent beside opaque white", {0, 0, 0, 0, 255, 255, 255, 255}, 0x80FFFFFFu},
        {"half-transparent red beside transparent blue", {255, 0, 0, 128, 0, 0, 255, 0}, 0x40FF0000u},
        {"nothing but transparent white", {255, 255, 255, 0, 255, 255, 255, 0}, 0x00000000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint16_t> samples;
        // 480 pairs make 960 pixels, so a shrink by 2 puts exactly one pair under each thumbnail
        // pixel.
        for (int i = 0; i < 480; ++i) samples.insert(samples.end(), c.pair.begin(), c.pair.end());
        const auto image = decode_thumbnail(pictures::testing::png(960, 1, 4, false, samples));
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->width, 480u);
        for (std::uint32_t x = 0; x < image->width; ++x) ASSERT_EQ(image->pixel(x, 0), c.pixel) << x;
    }
}

// A flat CMYK PSD of one ink colour everywhere, each row of each plane packed as runs.
Bytes cmyk_psd(std::uint32_t w, std::uint32_t h, const std::array<std::uint8_t, 4>& inks) {
    pictures::testing::File file{.channels = 4, .width = w, .height = h, .mode = 4};
    const auto packed_row = [w](std::uint8_t value) {
        Bytes row;
        // Splits a row into runs of at most 128, the longest that one header byte can express. A
        // row of 6000 takes 46 full runs and one of 112, so 47 pairs or 94 bytes. A last run of 1
        // gives 256, which the cast turns into 0, the header for a single literal byte, so it
        // still unpacks correctly.
        for (std::uint32_t left = w; left > 0;) {
            const std::uint32_t run = std::min<std::uint32_t>(left, 128);
            row.push_back(static_cast<std::uint8_t>(257 - run));  // repeat the next byte `run` times
            row.push_back(value);
            left -= run;
        }
        return row;
    };
    pictures::testing::u16(file.image_data, 1);  // run-length packed
    // The packed length of every row in all four planes comes before the pixel data. It depends on
    // the width alone, so a row of zeros gives the right length for each ink.
    for (std::size_t c = 0; c < 4 * std::size_t{h}; ++c) {
        pictures::testing::u16(file.image_data, static_cast<std::uint16_t>(packed_row(0).size()));
    }
    // The planes follow one another, each with all its rows, not interleaved by pixel.
    for (const std::uint8_t ink : inks) {
        const Bytes row = packed_row(ink);
        for (std::uint32_t y = 0; y < h; ++y) file.image_data.insert(file.image_data.end(), row.begin(), row.end());
    }
    return file.build();
}

// A CMYK picture whose RGB floats would pass the memory limit is shrunk before it is turned
// into RGB, and comes out as a small picture of the same inks does.
TEST(ThumbnailTest, ShrinksLargeCmykPicturesBeforeConvertingThem) {
    const std::array<std::uint8_t, 4> inks = {200, 90, 255, 160};
    // Makes sure the picture still tests the limit: as floats it needs 6000 * 4000 * 3 * 4 =
    // 288,000,000 bytes. Should the limit be raised past that, this fails instead of the test
    // quietly losing its point.
    ASSERT_GT(std::uint64_t{6000} * 4000 * 3 * sizeof(float), kMostThumbnailDecodedBytes);
    // Small enough to need no shrinking, so it gives the colour these inks convert to.
    const auto small = decode_thumbnail(cmyk_psd(8, 8, inks));
    const auto thumbnail = decode_thumbnail(cmyk_psd(6000, 4000, inks));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->width, 480u);
    EXPECT_EQ(thumbnail->height, 320u);
    // Two opposite corners and the middle stand for the whole, as the source is flat.
    for (const auto& [x, y] : {std::pair{0u, 0u}, std::pair{240u, 160u}, std::pair{479u, 319u}}) {
        EXPECT_EQ(thumbnail->pixel(x, y), small->pixel(0, 0)) << x << "," << y;
    }
}

// Every kind the picture decoder knows: sample cards and guides are JPEG pictures.
TEST(ThumbnailTest, ReadsEveryKindOfPictureAsEightBitBgra) {
    // JPEG is lossy and gets some tolerance; the WebP and OpenEXR values must match exactly. In
    // the OpenEXR case 2.0 is held at 255, -1.0 at 0, and 0.5 becomes 128, listed first because
    // blue leads.
    const struct {
        std::string name;
        Bytes file;
        std::vector<std::uint8_t> first_pixel;
        int tolerance;
    } cases[] = {
        {"JPEG", pictures::testing::jpeg(16, 8, 3, std::vector<std::uint8_t>(16 * 8 * 3, 90)), {90, 90, 90, 255}, 2},
        {"CMYK JPEG, no ink",
         pictures::testing::cmyk_jpeg(4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255)),
         {255, 255, 255, 255},
         3},
        {"WebP", pictures::testing::webp(2, 1, {10, 20, 30, 40, 50, 60, 70, 80}), {30, 20, 10, 40}, 0},
        // Float samples are clamped to what a byte holds.
        {"OpenEXR", pictures::testing::exr(1, 1, {2.0f, -1.0f, 0.5f, 1.0f}), {128, 0, 255, 255}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = decode_thumbnail(c.file);
        ASSERT_NE(image, nullptr);
        ASSERT_GE(image->bytes.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(image->bytes[i], c.first_pixel[i], c.tolerance) << i;
    }
}

TEST(ThumbnailTest, InputUpToTheCapIsRead) {
    Bytes at_cap = grey_png(4, 4);
    // Zeros after the end of a PNG do not stop it from decoding, so the padding changes the size
    // alone. The byte added below then shows that the cap itself is allowed and one more is not.
    at_cap.resize(kMostThumbnailInput, 0);
    EXPECT_NE(decode_thumbnail(at_cap), nullptr);
    at_cap.push_back(0);
    EXPECT_EQ(decode_thumbnail(at_cap), nullptr);
}

TEST(ThumbnailTest, RefusesWhatIsNoPictureOrTooLarge) {
    Bytes cut = grey_png(64, 64);
    cut.resize(cut.size() / 2);
    Bytes damaged = grey_png(64, 64);
    // Starts past the 8-byte signature and the 25-byte header chunk, so the size still reads as 64
    // x 64 and the damage hits what follows.
    for (std::size_t i = 40; i < damaged.size(); i += 3) damaged[i] ^= 0x5A;
    const std::string text = "not a picture at all, just some words";
    // 8192 is a side that the proportions test accepts, so 8193 is the first one past it. The 8192
    // x 8192 cases keep within the side limit and must be refused for other reasons.
    const struct {
        std::string name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"text", Bytes(text.begin(), text.end())},
        {"a PNG signature only", Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
        {"cut short", cut},
        {"damaged", damaged},
        {"wider than allowed", grey_png(10000, 10)},
        {"a side past the limit", pictures::testing::png_claiming(8193, 1)},
        {"more memory than allowed", pictures::testing::png_claiming(8192, 8192, 16, 6)},
        {"a claimed size without its data", pictures::testing::png_claiming(8192, 8192)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode_thumbnail(c.bytes), nullptr);
    }
}

}  // namespace
}  // namespace shell::home
