/*
 * Loads real files through FolderAssets: a CMYK TIFF drawn by a full frame evaluation, unreadable
 * media that must give an empty result, and an H.264 movie decoded at a given time. The picture
 * tests work in a private folder of their own, which is the root their relative asset paths are
 * looked up in. Colours are compared with wide limits, since ink conversion and lossy video do not
 * give exact values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <tiffio.h>

#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "movie_maker.hpp"
#include "platform/private_folder.hpp"
#include "render/assets.hpp"
#include "render/evaluate.hpp"

using platform::testing::Succeeded;

namespace {

using namespace render;
namespace fs = std::filesystem;

class PictureFiles : public ::testing::Test {
protected:
    // An uncompressed 8-bit CMYK TIFF, one row of `inks` (four bytes a pixel, 255 = full ink).
    void write_cmyk_tiff(const fs::path& path, const std::vector<std::uint8_t>& inks) {
        TIFF* tif = TIFFOpen(path.c_str(), "w");
        ASSERT_TRUE(tif);
        // Four bytes make a pixel, so the eight bytes of the test below give a width of 2.
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, std::uint32_t(inks.size() / 4));
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, std::uint32_t(1));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 4);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        // Declares the samples to be ink amounts, not light, so 0 means paper white. Like the
        // other tags it must be set before the first scanline is written.
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_SEPARATED);
        TIFFSetField(tif, TIFFTAG_INKSET, INKSET_CMYK);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 1);
        // libtiff takes a non-const buffer and may change it while writing, so it gets a copy.
        std::vector<std::uint8_t> row = inks;
        ASSERT_EQ(TIFFWriteScanline(tif, row.data(), 0, 0), 1);
        // Closing writes the directory; until then the file cannot be read back.
        TIFFClose(tif);
    }

    const platform::PrivateFolder own = platform::PrivateFolder::create("render-pictures").value();
    // Initialised from own, which must therefore stay declared before it.
    const fs::path root = own.path();
};

model::Asset asset_at(std::uint64_t id, std::string path) {
    model::Asset a;
    a.id = id;
    a.path = std::move(path);
    return a;
}

TEST_F(PictureFiles, CmykPictureLayerIsDrawnInRgb) {
    // No ink, then full black ink.
    write_cmyk_tiff(root / "ink.tif", {0, 0, 0, 0, 0, 0, 0, 255});
    model::Project project;
    auto comp = render::testing::comp();
    comp.layers = {render::testing::layer_of(1, model::content::Image{7})};
    project.comps = {comp};
    project.assets = {asset_at(7, "ink.tif")};

    auto context = render::testing::context();
    set_asset_resolver(context, std::make_shared<FolderAssets>(root));
    const auto frame = evaluate_frame(context, project, comp.id, 0);
    ASSERT_THAT(frame, Succeeded());
    ASSERT_EQ(frame->layers.size(), 1u);
    const auto& pixels = std::get<compositor::Pixels>(frame->layers[0].source.v);
    const auto& b = *pixels.buffer;
    ASSERT_EQ(b.width, 2u);
    ASSERT_EQ(b.channels, 4u);
    // Samples run in RGBA order: 0 and 3 are the first pixel's red and alpha, 4 and 7 the
    // second's. The file has no alpha channel, so both pixels must come out opaque.
    EXPECT_GT(b.samples[0], 0.8f);  // paper white
    EXPECT_EQ(b.samples[3], 1.0f);
    EXPECT_LT(b.samples[4], 0.2f);  // black ink
    EXPECT_EQ(b.samples[7], 1.0f);
}

TEST_F(PictureFiles, UnreadableMediaGiveNoLayer) {
    // A folder with a picture's name: the path exists, but there is no file to read.
    fs::create_directories(root / "not-a-file.png");
    {
        std::FILE* f = std::fopen((root / "junk.png").c_str(), "wb");
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    const FolderAssets assets(root);
    EXPECT_FALSE(assets.resolve_picture(asset_at(1, "junk.png")));
    EXPECT_FALSE(assets.resolve_picture(asset_at(1, "not-a-file.png")));
    EXPECT_FALSE(assets.resolve_picture(asset_at(1, "missing.png")));
    EXPECT_FALSE(assets.open_video(asset_at(2, "missing.mp4")));
    // The file exists but holds plain text, so opening must fail on its contents and not on a
    // missing path.
    EXPECT_FALSE(assets.open_video(asset_at(2, "junk.png")));
}

}  // namespace

namespace {

TEST(MovieAssets, MoviesPlayThroughTheMediaLayer) {
    const auto movie = media_core::testing::red_h264_with_sound();
    ASSERT_FALSE(movie.empty()) << "ffmpeg could not make the test movie";
    model::Asset a;
    a.path = movie.string();
    a.width = 64;
    a.height = 64;
    a.duration = 1.0;
    const render::FolderAssets assets(movie.parent_path());
    const auto source = assets.open_video(a);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->size(), (compositor::FrameSize{64, 64}));
    const auto frame = source->frame_at(0.5);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->buffer->width, 64u);
    EXPECT_GT(frame->buffer->samples[0], 0.8f);  // red
    EXPECT_LT(frame->buffer->samples[1], 0.1f);
    // The end is exclusive: 0.5 gives a frame, while the duration 1.0 itself gives none.
    EXPECT_FALSE(source->frame_at(1.0));  // at the end
}

}  // namespace
