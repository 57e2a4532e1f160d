/*
 * Checks that the loader turns a picture, held in memory or named by a path, into four-channel
 * float samples, and gives nothing for input it refuses. The pictures are one-row BMPs built byte
 * by byte, so the expected samples are known exactly. The file case depends on the loader
 * resolving a bare name against the folder it was built with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media-core/media_loader.hpp"
#include "media-core/picture_asset.hpp"
#include "movie_maker.hpp"
#include "platform/private_folder.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low bytes of v, least significant first: le(b, 54, 4) adds 54, 0, 0, 0. More than 4
// bytes would shift a 32-bit value by its full width, which is undefined.
void le(Bytes& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

// A 24-bit BMP of `width` × 1 pixels, all of one colour.
Bytes bmp(std::uint32_t width, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
    // BMP rows are padded to a multiple of 4 bytes: one pixel gives (3 + 3) / 4 * 4 = 4.
    const std::uint32_t row = (width * 3 + 3) / 4 * 4;
    Bytes out{'B', 'M'};
    le(out, 54 + row, 4);
    le(out, 0, 4);
    // Pixels start after the 14-byte file header and the 40-byte info header.
    le(out, 54, 4);
    le(out, 40, 4);
    le(out, width, 4);
    le(out, 1, 4);
    le(out, 1, 2);
    le(out, 24, 2);
    for (int i = 0; i < 6; ++i) le(out, 0, 4);
    for (std::uint32_t x = 0; x < width; ++x) out.insert(out.end(), {b, g, r});
    out.resize(54 + row, 0);
    return out;
}

model::Asset embedded(Bytes bytes) {
    model::Asset a;
    a.embedded = model::Embedded{"image/bmp", std::make_shared<const model::Bytes>(std::move(bytes))};
    return a;
}

TEST(PictureAsset, EmbeddedAndFilePicturesLoadIntoTheWorkingForm) {
    const platform::PrivateFolder folder = media_core::testing::temporary_folder();
    const media_core::MediaLoader loader(folder.path(), {});
    const auto white = loader.load_picture_asset(embedded(bmp(1, 255, 255, 255)));
    ASSERT_TRUE(white);
    ASSERT_EQ(white->buffer->width, 1u);
    ASSERT_EQ(white->buffer->channels, 4u);
    EXPECT_FLOAT_EQ(white->buffer->samples[0], 1.0f);
    EXPECT_FLOAT_EQ(white->buffer->samples[3], 1.0f);

    const auto file = folder.path() / "red.bmp";
    const Bytes red = bmp(1, 0, 0, 255);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(red.data()), std::streamsize(red.size()));
    model::Asset by_path;
    // Only the file name is given, so the load succeeds only if the loader looks in its own
    // folder.
    by_path.path = file.filename().string();
    const auto loaded = loader.load_picture_asset(by_path);
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(loaded->buffer->samples[0], 1.0f);
    EXPECT_FLOAT_EQ(loaded->buffer->samples[1], 0.0f);
    EXPECT_NE(loaded->id, white->id);
}

TEST(PictureAsset, RefusedPicturesGiveNone) {
    const media_core::MediaLoader loader(std::filesystem::temp_directory_path(), {});
    EXPECT_FALSE(loader.load_picture_asset(model::Asset{}));  // neither bytes nor a path
    EXPECT_FALSE(loader.load_picture_asset(embedded({'n', 'o', 'p', 'e'})));  // an unknown kind
    EXPECT_FALSE(loader.load_picture_asset(embedded(bmp(16385, 1, 2, 3))));  // wider than the compositor takes
    model::Asset missing;
    missing.path = "/nonexistent/picture.bmp";
    EXPECT_FALSE(loader.load_picture_asset(missing));
    EXPECT_FALSE(media_core::read_whole_file(std::filesystem::temp_directory_path(), 1 << 20));  // a folder
}

}  // namespace
