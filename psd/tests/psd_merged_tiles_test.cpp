/*
 * Builds PSD files in memory and checks that the banded tile decoder agrees with the decoder that
 * takes the whole picture at once. Synthetic samples are packed under one of three compressions,
 * placed in a File, built to bytes and parsed again, and the parsed file then goes through both
 * decoders. For good data the comparison is on samples read back from tiles, for damaged data on
 * the error text. The whole-picture decoder is thus the reference, and no expected pixel values
 * are written down here.
 */
#include "psd/merged_tiles.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <string>
#include <vector>

#include "expected_matchers.hpp"
#include "pictures/psd/merged_image.hpp"
#include "psd_builders.hpp"
#include "raster-core/picture_tiles.hpp"
#include "raster-core/tiled_region.hpp"

namespace {

using namespace pictures::psd;
using namespace pictures::testing;
using pictures::SampleKind;
using platform::testing::Succeeded;

// Any depth other than 32 or 16 counts as 8-bit.
SampleKind kind_of(std::uint16_t depth) {
    return depth == 32 ? SampleKind::F32 : depth == 16 ? SampleKind::U16 : SampleKind::U8;
}

// Every plane of the file, one after the other, as the file stores them: samples that
// differ from pixel to pixel and from plane to plane.
Buffer planes(const File& file) {
    Buffer out;
    // The count covers all channels, so the index runs on from one plane into the next and the
    // planes differ from each other.
    const std::uint32_t count = std::uint32_t(file.width) * file.height * file.channels;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The product wraps at 32 bits before the shift, which scatters neighbouring indexes. For
        // i = 1 it gives 2654435761 >> 7 = 20737779, stored as 243 at depth 8 and as 779/999 at
        // depth 32.
        const std::uint32_t v = i * 2654435761u >> 7;
        if (file.depth == 8) u8(out, std::uint8_t(v));
        if (file.depth == 16) u16(out, std::uint16_t(v));
        // The remainder runs from 0 to 999, so the floats stay within 0 to 1, both ends included.
        if (file.depth == 32) u32(out, std::bit_cast<std::uint32_t>(float(v % 1000) / 999.0f));
    }
    return out;
}

// The planes under compression `code`: PackBits rows of literals, or one deflate stream.
Buffer image_data(const File& file, std::uint16_t code) {
    const Buffer raw = planes(file);
    Buffer out;
    u16(out, code);
    if (code == 0) {
        out.insert(out.end(), raw.begin(), raw.end());
    } else if (code == 1) {
        const std::size_t row = std::size_t(file.width) * file.depth / 8;
        // The table of packed row lengths comes before all the rows in the file, but a length is
        // known only once its row is packed, so the two grow apart and are joined at the end.
        Buffer table, rows;
        for (std::size_t at = 0; at < raw.size(); at += row) {
            const std::size_t before = rows.size();
            // A PackBits literal run holds at most 128 bytes and its header is the length less
            // one. A 150-byte row becomes runs of 128 and 22 with headers 127 and 21, 152 bytes in
            // all, and 152 is what the table records.
            for (std::size_t x = 0; x < row; x += 128) {
                const std::size_t n = std::min<std::size_t>(128, row - x);
                u8(rows, std::uint8_t(n - 1));
                rows.insert(rows.end(), raw.begin() + std::ptrdiff_t(at + x), raw.begin() + std::ptrdiff_t(at + x + n));
            }
            u16(table, std::uint16_t(rows.size() - before));
        }
        out.insert(out.end(), table.begin(), table.end());
        out.insert(out.end(), rows.begin(), rows.end());
    } else {
        // compressBound gives the worst-case size to allocate. compress then sets size to the
        // bytes really written, and just those are copied out.
        uLongf size = compressBound(uLong(raw.size()));
        Buffer packed(size);
        EXPECT_EQ(compress(packed.data(), &size, raw.data(), uLong(raw.size())), Z_OK);
        out.insert(out.end(), packed.begin(), packed.begin() + std::ptrdiff_t(size));
    }
    return out;
}

// The model and sample kind come from the same calls as the layout of the expected picture, so the
// samples of the two can be compared directly.
raster_core::TiledImage empty_picture(const PsdFile& psd, const std::shared_ptr<raster_core::TileStore>& store) {
    return raster_core::TiledImage(store, 0, true, mode_model(psd.color_mode).model, kind_of(psd.depth));
}

pictures::FloatImage all_of(const raster_core::TiledImage& picture, const PsdFile& psd) {
    return raster_core::read_region(picture, {0, 0, std::int32_t(psd.width), std::int32_t(psd.height)}).value();
}

// The banded decoder gives the tiles that decoding the whole picture and tiling it gives,
// for every compression, depth and model, with and without alpha, over several bands.
TEST(MergedTiles, MatchesTheWholePictureDecodedAndTiled) {
    // The first format has just the three RGB channels. The others have one more than their model
    // needs, two for gray and five for CMYK, and that extra channel is the alpha.
    const struct { std::uint16_t mode, channels, depth; } formats[] = {{3, 3, 8}, {3, 4, 16}, {1, 2, 32}, {4, 5, 8}};
    for (const auto& f : formats) {
        for (const std::uint16_t code : {std::uint16_t(0), std::uint16_t(1), std::uint16_t(2)}) {
            SCOPED_TRACE(testing::Message() << "mode " << f.mode << ", " << f.channels << " channels, depth " << f.depth
                                            << ", compression " << code);
            File file;
            file.mode = f.mode;
            file.channels = f.channels;
            file.depth = f.depth;
            file.width = 150;  // several 128-byte runs in a row
            file.height = 600;  // three tile rows
            file.image_data = image_data(file, code);
            const Buffer bytes = file.build();
            const auto psd = read_psd_file(bytes, pictures::default_picture_limits);
            // A failed ASSERT returns from the whole test, so the remaining formats and
            // compressions are not tried after it.
            ASSERT_THAT(psd, Succeeded());
            const auto store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
            auto whole = decode_merged_image(*psd, pictures::default_picture_limits.max_bytes);
            ASSERT_THAT(whole, Succeeded());
            const raster_core::TileLayout layout{true, mode_model(psd->color_mode).model, kind_of(psd->depth)};
            const auto expected = raster_core::picture_to_tiled(std::move(*whole), layout, store);
            ASSERT_THAT(expected, Succeeded());
            raster_core::TiledImage banded = empty_picture(*psd, store);
            // A name before :: is looked up among namespaces and types, so the local variable psd
            // does not hide the namespace psd here.
            ASSERT_THAT(psd::decode_merged_tiles(*psd, banded), Succeeded());
            EXPECT_EQ(all_of(banded, *psd).samples, all_of(*expected, *psd).samples);
        }
    }
}

// Damaged data fails as the whole-picture decoder fails, before a band is sized from the
// header when the data could never fill it.
TEST(MergedTiles, FailsOnDamagedDataWithTheWholeDecodersText) {
    // The image data is stored as given, without being checked against the header, so a case can
    // declare a canvas that its data does not fill.
    const auto with = [](std::uint16_t channels, std::uint32_t width, std::uint32_t height, Buffer data) {
        File file;
        file.channels = channels;
        file.width = width;
        file.height = height;
        file.image_data = std::move(data);
        return file.build();
    };
    File small;
    const Buffer rle = image_data(small, 1);
    // The rows come after the table, so cutting at the end damages row data and leaves the
    // compression code and the lengths as they were.
    Buffer cut_rle(rle.begin(), rle.end() - 3);
    Buffer broken_zip = image_data(small, 2);
    broken_zip.resize(broken_zip.size() / 2);
    // The huge canvas calls for 30000 × 30000 × 3 = 2,700,000,000 samples while three bytes follow
    // the code. The short table has one entry where three channels of two rows need six.
    const struct {
        const char* name;
        Buffer bytes;
    } cases[] = {
        {"no merged data", with(3, 4, 2, {})},
        {"too few colour channels", with(2, 4, 2, image_data(small, 0))},
        {"raw data of a huge canvas", with(3, 30000, 30000, bytes({0, 0, 1, 2, 3}))},
        {"short RLE table", with(3, 4, 2, bytes({0, 1, 0, 2}))},
        {"RLE rows cut short", with(3, 4, 2, cut_rle)},
        {"broken zip stream", with(3, 4, 2, broken_zip)},
        {"unknown compression", with(3, 4, 2, bytes({0, 9, 1, 2}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto psd = read_psd_file(c.bytes, pictures::default_picture_limits);
        // Parsing must succeed in every case, since the damage is for the two decoders to find.
        ASSERT_THAT(psd, Succeeded());
        const auto whole = decode_merged_image(*psd, pictures::default_picture_limits.max_bytes);
        ASSERT_FALSE(whole);
        const auto store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
        raster_core::TiledImage picture(store, 0, true, pictures::ColorSpaceKind::Rgb, SampleKind::U8);
        const auto banded = psd::decode_merged_tiles(*psd, picture);
        ASSERT_FALSE(banded);
        EXPECT_EQ(banded.error().display(), whole.error().display());
    }
}

}  // namespace
