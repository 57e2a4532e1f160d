/*
 * Pins down, byte by byte, how channel rows become PSD channel data. The PackBits cases check the
 * run-length code on its own. The fixture cases read stored floats through read_channel_row, which
 * yields big-endian samples, and write them through write_compressed_channel, which puts a
 * two-byte compression code before the rows. The band test assembles its expected bytes from
 * read_channel_row and RleRows one row at a time, then holds encode_rle_channels to them in both
 * layouts.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "expected_matchers.hpp"
#include "pictures/psd/big_endian.hpp"
#include "psd/channel_encode.hpp"
#include "psd/psd_error.hpp"
#include "psd_builders.hpp"
#include "raster-core/tiled_region.hpp"

using platform::testing::FailsWith;

namespace {

using namespace pictures::psd;
using namespace ::psd;
using pictures::testing::bytes;

// A length byte n up to 127 announces n + 1 literal bytes; from 0x81 on it repeats the next byte
// 257 - n times. So 0 0 0 1 2 becomes 0xFE 0 (three zeros) and 1 1 2 (two literals). A pair inside
// a literal stays there, as cutting it out would save nothing, but with no literal open it is a
// run: 5 5 gives 0xFF 5.
TEST(PackBits, WorkedRows) {
    struct Case {
        const char* label;
        Buffer row;
        Buffer encoded;
    };
    const std::vector<Case> cases{
        {"run then literal", bytes({0, 0, 0, 1, 2}), bytes({0xFE, 0, 1, 1, 2})},
        {"pair stays in literal", bytes({1, 2, 2, 3}), bytes({3, 1, 2, 2, 3})},
        {"one byte", bytes({9}), bytes({0, 9})},
        {"pair at a run position", bytes({5, 5}), bytes({0xFF, 5})},
        {"literal takes the last byte", bytes({1, 2, 3, 3, 3, 4}), bytes({1, 1, 2, 0xFE, 3, 0, 4})},
    };
    for (const auto& c : cases) {
        Buffer out;
        packbits_encode(c.row, out);
        EXPECT_EQ(out, c.encoded) << c.label;
    }
    Buffer out;
    // A run holds at most 128 bytes, so 300 go out as 128 + 128 + 44; 0x81 is 257 - 128 and 0xD5
    // is 257 - 44.
    packbits_encode(Buffer(300, 7), out);
    EXPECT_EQ(out, bytes({0x81, 7, 0x81, 7, 0xD5, 7}));
}

// The bytes count up and wrap after 255, so no neighbours are equal. Literals of 128, 128 and 44
// bytes gain a length byte each, at 0, 129 and 258: 303 bytes, the last length byte being 44 - 1 =
// 43.
TEST(PackBits, LongLiteralsSplitAt128) {
    Buffer row(300);
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = std::uint8_t(i);
    Buffer out;
    packbits_encode(row, out);
    ASSERT_EQ(out.size(), 303u);
    EXPECT_EQ(out[0], 127);
    EXPECT_EQ(out[129], 127);
    EXPECT_EQ(out[258], 43);
}

class ChannelEncoding : public ::testing::Test {
protected:
    // One grey pixel row with alpha: samples (v, 1) at x = 0, 1, 2.
    ChannelSource source(std::vector<float> values) {
        raster_core::TiledImage picture(store_, 0, true, pictures::ColorSpaceKind::Gray, pictures::SampleKind::F32);
        pictures::FloatImage row = pictures::new_float_image(values.size(), 1, 2, 1.0f);
        for (std::size_t x = 0; x < values.size(); ++x) row.pixel(x, 0)[0] = values[x];
        EXPECT_TRUE(raster_core::write_region(picture, 0, 0, row));
        return ChannelSource{picture, {0, 0, std::int32_t(values.size()), 1}};
    }
    std::shared_ptr<raster_core::TileStore> store_ =
        raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
    // Reused by successive reads in a test while channel and sample size change, so no result may
    // depend on what an earlier read left here.
    RowBand band_;
};

TEST_F(ChannelEncoding, SamplesInTheFileFormat) {
    const ChannelSource s = source({0.5f, 1.2f, -0.1f});
    Buffer out(3);
    EXPECT_TRUE(read_channel_row(band_, s, 0, 0, 1, out));
    // 0.5 * 255 = 127.5 rounds up to 128, and 1.2 and -0.1 clamp to the ends. In 16 bits 32767.5
    // likewise becomes 0x8000.
    EXPECT_EQ(out, bytes({128, 255, 0}));
    out.assign(6, 0);
    EXPECT_TRUE(read_channel_row(band_, s, 0, 0, 2, out));
    EXPECT_EQ(out, bytes({0x80, 0x00, 0xFF, 0xFF, 0, 0}));
    out.assign(12, 0);
    EXPECT_TRUE(read_channel_row(band_, s, 1, 0, 4, out));
    EXPECT_EQ(out, bytes({0x3F, 0x80, 0, 0, 0x3F, 0x80, 0, 0, 0x3F, 0x80, 0, 0}));
}

TEST_F(ChannelEncoding, SamplesBeyondTheRangeClamp) {
    const float inf = std::numeric_limits<float>::infinity();
    const ChannelSource s = source({std::nanf(""), inf, -inf, 0.99999f});
    // NaN is written as 0. The last sample tells rounding from clamping: 0.99999 * 255 = 254.997
    // rounds to 255, but 0.99999 * 65535 = 65534.3 stays one below the top, at 0xFFFE.
    Buffer out(4);
    EXPECT_TRUE(read_channel_row(band_, s, 0, 0, 1, out));
    EXPECT_EQ(out, bytes({0, 255, 0, 255}));
    out.assign(8, 0);
    EXPECT_TRUE(read_channel_row(band_, s, 0, 0, 2, out));
    EXPECT_EQ(out, bytes({0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFE}));
}

// PSD row tables count packed bytes in 16 bits, PSB ones in 32, so long PSD rows take zip with
// prediction (3) instead of RLE (1). The worst case decides, one length byte per 128: 32700
// samples need 65400 + 511 = 65911 bytes, over 65535, while 32400 need 64800 + 507 = 65307. The
// rows here are zeros and would pack small, so content plays no part.
TEST_F(ChannelEncoding, CompressionByRowLength) {
    struct Case {
        std::uint32_t samples;
        bool psb;
        std::uint8_t code;
    };
    for (const Case c : {Case{32700, false, 3}, Case{32700, true, 1}, Case{32400, false, 1}, Case{32400, true, 1}}) {
        Buffer out;
        const raster_core::PixelRect rect{0, 0, std::int32_t(c.samples), 2};
        auto written = write_compressed_channel(out, nullptr, 0, rect, 2, c.psb);
        ASSERT_TRUE(written);
        EXPECT_EQ(*written, out.size());
        EXPECT_EQ(out[1], c.code) << c.samples << (c.psb ? " psb" : " psd");
    }
    Buffer out;
    // x0 equals x1, so the rectangle is empty: only the code for raw data remains, with no row
    // table.
    auto written = write_compressed_channel(out, nullptr, 0, {5, 5, 5, 9}, 1, false);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, 2u);
    EXPECT_EQ(out, bytes({0, 0}));
}

// Zip rows, inflated, hold the prediction of their sample size: byte differences, 16-bit
// differences, and for 32 bits differences over the row split into byte planes.
TEST_F(ChannelEncoding, ZipRowsCarryThePrediction) {
    struct Case {
        std::uint32_t bps;
        std::size_t width;
        std::vector<float> head;  // the row's first samples, zeros after them
        Buffer filtered;  // the first bytes of the inflated row
    };
    // Differences wrap: bytes 10 12 11 99 0 give 10, 2, 0xFF, 88, 157, and the 16-bit samples 1 3
    // 2 0 give 1, 2, 0xFFFF, 0xFFFE. In the planes the step from 05 to 02 is 0xFD. The two large
    // widths make PSD rows too long for RLE; 32-bit rows are zipped even at width 2.
    const std::vector<Case> cases{
        {1, 65100, {10 / 255.0f, 12 / 255.0f, 11 / 255.0f, 99 / 255.0f}, bytes({10, 2, 0xFF, 88, 157, 0})},
        {2, 32700, {1 / 65535.0f, 3 / 65535.0f, 2 / 65535.0f}, bytes({0, 1, 0, 2, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0})},
        // Planes 01 05 | 02 06 | 03 07 | 04 08.
        {4,
         2,
         {std::bit_cast<float>(0x01020304u), std::bit_cast<float>(0x05060708u)},
         bytes({1, 4, 0xFD, 4, 0xFD, 4, 0xFD, 4})},
    };
    for (const Case& c : cases) {
        std::vector<float> values(c.width, 0.0f);
        std::copy(c.head.begin(), c.head.end(), values.begin());
        const ChannelSource s = source(values);
        Buffer out;
        ASSERT_TRUE(write_compressed_channel(out, &s, 0, s.rect, c.bps, false));
        ASSERT_EQ(out[1], 3) << c.bps;
        // The spare byte lets a row that inflates one byte too long reach the size check below
        // instead of ending in a buffer error.
        Buffer row(c.width * c.bps + 1);
        uLongf size = uLongf(row.size());
        ASSERT_EQ(uncompress(row.data(), &size, out.data() + 2, uLong(out.size() - 2)), Z_OK) << c.bps;
        EXPECT_EQ(size, c.width * c.bps) << c.bps;
        EXPECT_EQ(Buffer(row.begin(), row.begin() + std::ptrdiff_t(c.filtered.size())), c.filtered) << c.bps;
    }
}

TEST_F(ChannelEncoding, RleRowsBehindTheirTable) {
    const ChannelSource s = source({0.0f, 0.0f, 0.0f});
    for (const bool psb : {false, true}) {
        Buffer out;
        ASSERT_TRUE(write_compressed_channel(out, &s, 0, s.rect, 1, psb));
        const Buffer expected = psb ? bytes({0, 1, 0, 0, 0, 2, 0xFE, 0}) : bytes({0, 1, 0, 2, 0xFE, 0});
        EXPECT_EQ(out, expected);
    }
}

// Rows that change from row to row over many bands, so that workers reuse their buffers,
// and rows of zeros without a source: joined, the bands are the bytes of one pass from the
// top.
TEST_F(ChannelEncoding, BandsJoinAsOnePass) {
    const raster_core::PixelRect rect{3, 5, 303, 2005};
    raster_core::TiledImage picture(store_, 0, true, pictures::ColorSpaceKind::Rgb, pictures::SampleKind::U16);
    pictures::FloatImage img = pictures::new_float_image(rect.width(), rect.height(), 4, 0);
    for (std::size_t y = 0; y < img.height; ++y) {
        for (std::size_t x = 0; x < img.width; ++x) {
            for (std::size_t c = 0; c < 4; ++c) {
                img.pixel(x, y)[c] = float((x / (1 + y % 7) * 37 + y * 11 + c * 101) % 1000) / 999;
            }
        }
    }
    ASSERT_TRUE(raster_core::write_region(picture, rect.x0, rect.y0, img));
    const ChannelSource s{picture, rect};
    const std::vector<std::size_t> channels{3, 0, 1, 2};
    for (const ChannelSource* source : {&s, static_cast<const ChannelSource*>(nullptr)}) {
        for (const bool psb : {false, true}) {
            std::vector<Buffer> tables, rows;
            Buffer row(rect.width() * 2);
            for (const std::size_t c : channels) {
                tables.emplace_back();
                rows.emplace_back();
                RleRows rle(tables.back(), rows.back(), psb);
                for (std::int32_t y = rect.y0; y < rect.y1; ++y) {
                    if (source) {
                        ASSERT_TRUE(read_channel_row(band_, *source, c, y, 2, row));
                    }
                    ASSERT_TRUE(rle.add(row));
                }
            }
            // PerChannel repeats code, table and rows for each channel; TablesFirst has a single
            // code, then the tables of all channels, then their rows.
            Buffer per_channel, tables_first = bytes({0, 1});
            for (std::size_t c = 0; c < channels.size(); ++c) {
                push_u16(per_channel, 1);
                push_bytes(per_channel, tables[c]);
                push_bytes(per_channel, rows[c]);
                push_bytes(tables_first, tables[c]);
            }
            for (const Buffer& r : rows) push_bytes(tables_first, r);
            for (const RleLayout layout : {RleLayout::PerChannel, RleLayout::TablesFirst}) {
                auto encoded = encode_rle_channels(source, channels, rect, 2, psb, layout);
                ASSERT_TRUE(encoded);
                Buffer joined;
                encoded->bytes.append_to(joined);
                const bool first = layout == RleLayout::TablesFirst;
                EXPECT_EQ(joined, first ? tables_first : per_channel) << (source ? "source" : "zeros") << psb << first;
                // A channel's length covers its code, table and rows in PerChannel, but its rows
                // alone in TablesFirst, where code and tables stand apart.
                EXPECT_EQ(encoded->lengths.front(), first ? rows[0].size() : 2 + tables[0].size() + rows[0].size());
            }
        }
    }
}

TEST_F(ChannelEncoding, PsdRleRowTooLong) {
    Buffer table, out;
    RleRows rows(table, out, false);
    Buffer row(65534);
    // Three equal bytes meet only where the low byte of i is 0x55, once in 256. Each 256 bytes
    // then pack to 257: the run takes 2, the other 253 take two length bytes more. The row thus
    // fits a 16-bit count unpacked but not packed.
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = std::uint8_t(i % 2 ? i : 0x55);
    auto added = rows.add(row);
    ASSERT_THAT(added, FailsWith("the image could not be written: an RLE row is too long for PSD"));
}

TEST(PsdErrorText, VariantsShowTheirTexts) {
    EXPECT_EQ((PsdError{PsdError::LostPixels{{"A", "B"}}}).display(),
              "some pixels could not be read back from the scratch file (A, B)");
    EXPECT_EQ((PsdError{PsdError::LostPixels{{"A"}}}).display(),
              "some pixels could not be read back from the scratch file (A)");
    EXPECT_EQ((PsdError{PsdError::ColorConversion{"no profile"}}).display(), "colour conversion failed: no profile");
    EXPECT_EQ((PsdError{PsdError::Message{"as is"}}).display(), "as is");
    const pictures::PictureError damaged{pictures::PictureError::Damaged{"short"}};
    EXPECT_EQ(PsdError::from(damaged).display(), damaged.display());
}

}  // namespace
