/*
 * Checks how PSD channel data is unpacked into rows and how those rows become an interleaved
 * picture with metadata. The ChannelRows tests feed hand-made raw, RLE and zip data straight to
 * the row reader. The MergedImage tests build whole files, parse them with read_psd_file and pass
 * the result to decode_merged_image, and the last test runs the same route through the public
 * loaders. Damaged input is matched by its exact message, so a case also shows which check refused
 * it.
 */
#include <bit>
#include <cmath>

#include <gtest/gtest.h>
#include <zlib.h>

#include "expected_matchers.hpp"
#include "pictures/load_picture.hpp"
#include "pictures/psd/channel_rows.hpp"
#include "pictures/psd/merged_image.hpp"
#include "pictures/sniff.hpp"
#include "psd_builders.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace pictures;
using namespace pictures::psd;
using namespace pictures::testing;

// compress takes the capacity in size and overwrites it with the length used. compressBound gives
// the worst case, so the buffer is large enough, and the resize then drops the unused tail.
Buffer zlib(const Buffer& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    Buffer out(size);
    EXPECT_EQ(compress(out.data(), &size, raw.data(), uLong(raw.size())), Z_OK);
    out.resize(size);
    return out;
}

// One RLE row of `width` bytes: a PSD table entry, then the packed bytes.
Result<Buffer> rle_row(const Buffer& packed, std::uint64_t width, std::uint16_t count) {
    // The count is passed apart from the packed bytes so that a test can make the table disagree
    // with the data.
    Buffer data;
    u16(data, count);
    data.insert(data.end(), packed.begin(), packed.end());
    // Compression 1 is RLE. The last argument selects the table entries: false means two bytes per
    // row, true means four.
    auto rows = ChannelRows::make(1, data, width, 1, 1, false);
    if (!rows) return tl::make_unexpected(rows.error());
    Buffer out(width);
    if (auto r = rows->next_row(out); !r) return tl::make_unexpected(r.error());
    return out;
}

TEST(ChannelRows, PackBits) {
    struct Case {
        Buffer packed;
        std::uint64_t width;
        std::string result;  // or the error
    };
    const auto n = [](const Buffer& b) { return std::uint16_t(b.size()); };
    // A header of 0x02 copies the next three bytes, 0xFE is -2 and repeats the next byte three
    // times, and 0x80 does nothing. The fourth case has bytes left over after the full row, which
    // are ignored. 0xFD asks for four copies in a row of three and is refused.
    const Case cases[] = {
        {bytes({0x02, 'A', 'B', 'C'}), 3, "ABC"},
        {bytes({0xFE, 'A'}), 3, "AAA"},
        {bytes({0x80, 0xFE, 'A'}), 3, "AAA"},
        {bytes({0xFE, 'A', 'A', 0x00}), 3, "AAA"},
        {bytes({0xFF}), 2, "the image is damaged: short RLE run"},
        {bytes({0xFD, 'A'}), 3, "AAAA past"},
        {bytes({0x00, 'A'}), 3, "the image is damaged: short RLE row"},
    };
    for (const Case& c : cases) {
        const auto r = rle_row(c.packed, c.width, n(c.packed));
        // This string is only a marker for the overlong run, not the expected output.
        if (c.result == "AAAA past") {
            ASSERT_THAT(r, FailsWith("the image is damaged: RLE row too long"));
        } else if (r) {
            // An outcome of the wrong kind fails as well: decoded bytes don't match an error text,
            // and an error doesn't match the row.
            EXPECT_EQ(std::string(r->begin(), r->end()), c.result);
        } else {
            EXPECT_THAT(r, FailsWith(c.result));
        }
    }
    // The table says 2 bytes but the literal wants 6.
    const auto literal = rle_row(bytes({0x05, 'A', 'B', 'C', 'D', 'E', 'F'}), 6, 2);
    ASSERT_THAT(literal, FailsWith("the image is damaged: short RLE literal"));
    // The table promises four bytes but only two follow, so this fails on the amount of data,
    // before the literal matters.
    const auto data = rle_row(bytes({0x02, 'A'}), 3, 4);
    ASSERT_THAT(data, FailsWith("the image is damaged: short RLE data"));
}

TEST(ChannelRows, SetUpAndRowErrors) {
    // Two rows need 2 × 2 = 4 table bytes, and two are given. In the next check the four bytes
    // would do, but four-byte entries need eight.
    EXPECT_THAT(ChannelRows::make(1, bytes({0, 1}), 4, 2, 1, false),
                FailsWith("the image is damaged: short RLE table"));
    EXPECT_THAT(ChannelRows::make(1, bytes({0, 1, 0, 1}), 4, 2, 1, true),
                FailsWith("the image is damaged: short RLE table"));
    EXPECT_THAT(ChannelRows::make(7, {}, 4, 2, 1, false),
                FailsWith("the image is damaged: unknown channel compression"));
    // The largest 64-bit width times two rows overflows, so the product must be checked before it
    // is used as a size.
    EXPECT_THAT(ChannelRows::make(0, {}, UINT64_MAX, 2, 1, false),
                FailsWith("the image is damaged: channel too large"));
    const Buffer three = bytes({1, 2, 3});
    // Three bytes can't fill two rows of two, yet set-up succeeds; for raw data the shortage shows
    // at the row that lacks bytes.
    auto raw = ChannelRows::make(0, three, 2, 2, 1, false);
    ASSERT_TRUE(raw);
    Buffer row(2);
    Buffer small(1);
    // The refused call must consume nothing, as the next one still yields 1, 2.
    EXPECT_THAT(raw->next_row(small), FailsWith("the image is damaged: row buffer too small"));
    ASSERT_TRUE(raw->next_row(row));
    EXPECT_EQ(row, bytes({1, 2}));
    EXPECT_THAT(raw->next_row(row), FailsWith("the image is damaged: short raw channel"));
    // Two bytes of data remain after the single row, so the second call is stopped by the row
    // count and not by the data. The row buffer may be longer than the row.
    auto one = ChannelRows::make(0, three, 1, 1, 1, false);
    ASSERT_TRUE(one->next_row(row));
    EXPECT_THAT(one->next_row(row), FailsWith("the image is damaged: read past the last row"));
}

TEST(ChannelRows, Prediction) {
    struct Case {
        Buffer inflated;
        std::uint64_t width;
        std::uint32_t bytes_per_sample;
        Buffer decoded;
    };
    // Each sample is the sum of the deltas up to it, wrapping at the sample size: 0x12 + 0xFF
    // gives 0x11 in 8 bits, and 0xFFFF + 2 gives 0x0001 in 16 bits. Two-byte samples are summed as
    // big-endian numbers, not byte by byte. In the four-byte case the sums are 1 to 8, and the
    // first sample takes 1, 3, 5, 7.
    const Case cases[] = {
        {bytes({0x10, 0x01, 0x01, 0xFF}), 4, 1, bytes({0x10, 0x11, 0x12, 0x11})},
        {bytes({0x00, 0x10, 0x00, 0x01}), 2, 2, bytes({0x00, 0x10, 0x00, 0x11})},
        {bytes({0xFF, 0xFF, 0x00, 0x02}), 2, 2, bytes({0xFF, 0xFF, 0x00, 0x01})},
        // Byte deltas first, then planes P Q R S become samples P0 Q0 R0 S0 and P1 Q1 R1 S1.
        {bytes({1, 1, 1, 1, 1, 1, 1, 1}), 2, 4, bytes({1, 3, 5, 7, 2, 4, 6, 8})},
    };
    for (const Case& c : cases) {
        // undo_prediction works in place, so it gets a copy; the inflated bytes are needed again
        // for the zip stream.
        Buffer row = c.inflated;
        std::vector<std::uint8_t> scratch;
        undo_prediction(row, c.width, c.bytes_per_sample, scratch);
        EXPECT_EQ(row, c.decoded);
        // The same through a zip stream with prediction.
        const Buffer stream = zlib(c.inflated);
        // Compression 3 is zip with prediction, 2 is zip without.
        auto rows = ChannelRows::make(3, stream, c.width, 1, c.bytes_per_sample, false);
        ASSERT_TRUE(rows);
        Buffer out(c.inflated.size());
        ASSERT_TRUE(rows->next_row(out));
        EXPECT_EQ(out, c.decoded);
    }
}

TEST(ChannelRows, ZipStreams) {
    Buffer raw;
    // The pattern repeats every 256 bytes, which doesn't divide 70000, so the three rows start at
    // 0, 16 and 32. A row delivered twice or out of order would be noticed.
    for (int i = 0; i < 3 * 70000; ++i) raw.push_back(std::uint8_t(i * 7));
    const Buffer stream = zlib(raw);
    auto rows = ChannelRows::make(2, stream, 70000, 3, 1, false);
    ASSERT_TRUE(rows);
    Buffer row(70000);
    for (int y = 0; y < 3; ++y) {
        ASSERT_TRUE(rows->next_row(row));
        EXPECT_TRUE(std::equal(row.begin(), row.end(), raw.begin() + y * 70000));
    }
    // A stream that ends before the rows do, and one that is damaged.
    auto short_rows = ChannelRows::make(2, stream, 70000, 4, 1, false);
    // The rows that the stream does hold must still be delivered; only the fourth one fails.
    for (int y = 0; y < 3; ++y) ASSERT_TRUE(short_rows->next_row(row));
    EXPECT_THAT(short_rows->next_row(row), FailsWith("the image is damaged: broken zip channel data"));
    Buffer cut(stream.begin(), stream.begin() + std::ptrdiff_t(stream.size() / 2));
    auto cut_rows = ChannelRows::make(2, cut, 70000, 3, 1, false);
    bool failed = false;
    // How many rows come out of half a stream depends on the compressed data, so a failure at any
    // of the three is accepted.
    for (int y = 0; y < 3 && !failed; ++y) failed = !cut_rows->next_row(row);
    EXPECT_TRUE(failed);
    Buffer bad = stream;
    // The first byte of a zlib stream names the method, and 0 isn't deflate. Set-up doesn't look
    // at it, so the error comes with the first row.
    bad[0] = 0;
    EXPECT_FALSE(ChannelRows::make(2, bad, 70000, 3, 1, false)->next_row(row));
}

// Builds a 2 by 1 file with raw merged data, stored channel after channel. Channel c holds 10c and
// 10c + 1, so a sample's value tells its channel and its pixel.
File merged_file(std::uint16_t channels, std::size_t layers, bool negative) {
    File f;
    f.channels = channels;
    f.width = 2;
    f.height = 1;
    f.layers = std::vector<Layer>(layers);
    f.negative_count = negative;
    // The merged data opens with a two-byte compression code; 0 is raw.
    u16(f.image_data, 0);
    for (int c = 0; c < channels; ++c) {
        u8(f.image_data, std::uint8_t(10 * c));
        u8(f.image_data, std::uint8_t(10 * c + 1));
    }
    return f;
}

TEST(MergedImage, AlphaAndSamples) {
    struct Case {
        std::size_t layers;
        bool negative;
        bool alpha;
    };
    // A fourth channel counts as alpha when the layer count is negative or when there are no
    // layers at all. With layers and a positive count it is left out of the picture.
    for (const Case c : {Case{3, false, false}, Case{3, true, true}, Case{0, false, true}}) {
        const Buffer b = merged_file(4, c.layers, c.negative).build();
        const auto psd = read_psd_file(b, default_picture_limits);
        ASSERT_THAT(psd, Succeeded());
        const auto pic = decode_merged_image(*psd, default_picture_limits.max_bytes);
        ASSERT_THAT(pic, Succeeded());
        EXPECT_EQ(pic->alpha, c.alpha);
        EXPECT_EQ(pic->model, ColorSpaceKind::Rgb);
        const auto& s = std::get<std::vector<std::uint8_t>>(pic->samples.samples);
        if (c.alpha) {
            // The planes 0 1, 10 11, 20 21, 30 31 are interleaved: the first pixel takes the first
            // byte of each plane.
            EXPECT_EQ(s, bytes({0, 10, 20, 30, 1, 11, 21, 31}));
        } else {
            EXPECT_EQ(s, bytes({0, 10, 20, 1, 11, 21}));
        }
    }
}

TEST(MergedImage, Refusals) {
    // The file parses, since two channels are valid in themselves; only decoding finds that RGB
    // needs three.
    const Buffer lacking = merged_file(2, 0, false).build();
    auto psd = read_psd_file(lacking, default_picture_limits);
    EXPECT_THAT(decode_merged_image(*psd, UINT64_MAX),
                FailsWith("the image is damaged: the merged image lacks colour channels"));
    File missing = merged_file(3, 0, false);
    // A single byte can't hold the two-byte compression code.
    missing.image_data = bytes({0});
    const Buffer m = missing.build();
    psd = read_psd_file(m, default_picture_limits);
    EXPECT_THAT(decode_merged_image(*psd, UINT64_MAX), FailsWith("the image is damaged: the merged image is missing"));
    File cut = merged_file(3, 0, false);
    // Four bytes are the code and two samples, where 2 × 3 = 6 samples are needed.
    cut.image_data.resize(4);
    const Buffer c = cut.build();
    psd = read_psd_file(c, default_picture_limits);
    EXPECT_THAT(decode_merged_image(*psd, UINT64_MAX), FailsWith("the image is damaged: short raw channel"));
    const Buffer ok = merged_file(3, 0, false).build();
    psd = read_psd_file(ok, default_picture_limits);
    // The picture takes 2 × 1 × 3 = 6 bytes, one above this limit.
    EXPECT_THAT(decode_merged_image(*psd, 5),
                FailsWith("the image is too large: decoded pixels exceed the memory limit"));
}

TEST(MergedImage, DataTooShortForTheCanvasFailsBeforeAllocating) {
    // A 32768 by 32768 RGBA float canvas would take 16 GiB; its data cannot hold it.
    struct Case {
        std::uint16_t code;
        std::size_t data_bytes;
        const char* error;
    };
    // The RLE case holds a complete table, 4 channels × 32768 rows × 4 bytes, plus 100 bytes, so
    // it gets past the table check and must fail on the row data.
    const Case cases[] = {
        {0, 16, "the image is damaged: short raw channel"},
        {1, 4 * 32768 * 4 + 100, "the image is damaged: short RLE data"},
        {2, 1000, "the image is damaged: broken zip channel data"},
        {3, 1000, "the image is damaged: broken zip channel data"},
        {7, 1000, "the image is damaged: unknown channel compression"},
    };
    for (const Case& c : cases) {
        File f;
        f.psb = true;
        f.channels = 4;
        f.depth = 32;
        f.width = f.height = 32768;
        u16(f.image_data, c.code);
        // The resize fills everything after the code with zeros.
        f.image_data.resize(2 + c.data_bytes);
        const Buffer b = f.build();
        const auto psd = read_psd_file(b, default_picture_limits);
        ASSERT_THAT(psd, Succeeded());
        // The highest possible limit rules out the memory check, so the refusal has to come from
        // the size of the data.
        const auto pic = decode_merged_image(*psd, UINT64_MAX);
        ASSERT_THAT(pic, FailsWith(c.error)) << c.code;
    }
}

TEST(MergedImage, FloatAndRleForms) {
    // 32-bit: positive infinity reads as 0.
    File f;
    f.channels = 1;
    f.mode = 1;
    f.depth = 32;
    f.width = 2;
    f.height = 1;
    u16(f.image_data, 0);
    // This is the bit pattern of positive infinity in a 32-bit float; the finite 0.25 beside it
    // must stay unchanged.
    u32(f.image_data, 0x7F800000);
    u32(f.image_data, std::bit_cast<std::uint32_t>(0.25f));
    Buffer b = f.build();
    auto psd = read_psd_file(b, default_picture_limits);
    auto pic = decode_merged_image(*psd, UINT64_MAX);
    ASSERT_THAT(pic, Succeeded());
    EXPECT_EQ(std::get<std::vector<float>>(pic->samples.samples), (std::vector<float>{0.0f, 0.25f}));

    // Two grey channels (grey + alpha) of two rows, RLE: PSB row counts are 4 bytes.
    for (const bool psb : {false, true}) {
        File r;
        r.psb = psb;
        r.channels = 2;
        r.mode = 1;
        r.width = 3;
        r.height = 2;
        u16(r.image_data, 1);
        // The order is channel first, then row: grey 1 1 1 and 1 2 3, then alpha 9 9 9 and 8 8 8.
        const Buffer rows[] = {bytes({0xFE, 1}), bytes({0x02, 1, 2, 3}), bytes({0xFE, 9}), bytes({0xFE, 8})};
        // The counts of all rows come first and the packed rows after them, hence two loops. The
        // packed lengths are 2, 4, 2 and 2.
        for (const Buffer& row : rows) {
            psb ? u32(r.image_data, std::uint32_t(row.size())) : u16(r.image_data, std::uint16_t(row.size()));
        }
        for (const Buffer& row : rows) r.image_data.insert(r.image_data.end(), row.begin(), row.end());
        const Buffer rb = r.build();
        psd = read_psd_file(rb, default_picture_limits);
        pic = decode_merged_image(*psd, UINT64_MAX);
        ASSERT_THAT(pic, Succeeded());
        EXPECT_TRUE(pic->alpha);
        EXPECT_EQ(std::get<std::vector<std::uint8_t>>(pic->samples.samples),
                  bytes({1, 9, 1, 9, 1, 9, 1, 8, 2, 8, 3, 8}));
    }
}

TEST(PictureMeta, FromResources) {
    const auto res = [](std::uint16_t id, Buffer data) {
        // The static vector keeps the bytes alive after the lambda returns. When it grows, the
        // buffers are moved and keep their heap storage, so views of earlier data stay valid.
        static std::vector<Buffer> keep;
        keep.push_back(std::move(data));
        return ImageResource{id, {}, keep.back()};
    };
    // Resolutions are 16.16 fixed-point numbers: 00 48 00 00 is 72.0, and the unit 1 after it
    // means per inch.
    std::vector<ImageResource> list{
        res(1005, bytes({0, 0x48, 0, 0, 0, 1, 0, 1, 0, 0x48, 0, 0, 0, 1, 0, 1})),
        res(1039, Buffer(10, 1)),
        res(1059, bytes({2})),
        res(1060, {}),
    };
    auto meta = psd_picture_meta(list, 10);
    ASSERT_TRUE(meta.resolution);
    EXPECT_EQ(meta.resolution->horizontal, 72.0);
    EXPECT_EQ(meta.resolution->vertical, 72.0);
    EXPECT_EQ(meta.icc, Buffer(10, 1));
    EXPECT_EQ(meta.exif, bytes({2}));
    // A resource that is present but empty gives an empty value, whereas the absent IPTC one gives
    // none.
    EXPECT_EQ(meta.xmp, Buffer{});
    EXPECT_FALSE(meta.iptc);
    // The second argument caps the ICC profile: ten bytes pass a limit of 10 and are dropped at 9,
    // without an error.
    EXPECT_FALSE(psd_picture_meta(list, 9).icc);

    // 28.346 pixels per centimetre.
    const std::uint32_t fixed = std::uint32_t(std::lround(28.346 * 65536));
    // Unit 2 means per centimetre, so 28.346 × 2.54 gives about 72 per inch. The record ends after
    // the vertical number, without the units that follow it in the list above, and is still read.
    Buffer cm;
    u32(cm, fixed);
    u16(cm, 2);
    u16(cm, 0);
    u32(cm, fixed);
    meta = psd_picture_meta({res(1005, cm)}, 10);
    ASSERT_TRUE(meta.resolution);
    EXPECT_NEAR(meta.resolution->horizontal, 72.0, 0.01);
    EXPECT_NEAR(meta.resolution->vertical, 72.0, 0.01);
    // A resolution record that is too short is skipped rather than reported.
    EXPECT_FALSE(psd_picture_meta({res(1005, bytes({0, 1}))}, 10).resolution);
}

}  // namespace

namespace {

TEST(FlatPsd, LoadsTheMergedPictureAndItsMeta) {
    pictures::testing::File f = merged_file(3, 0, false);
    pictures::testing::resource(f.resources, 1039, pictures::testing::bytes({1, 2}));
    const pictures::testing::Buffer b = f.build();
    const auto loaded = pictures::psd::load_flat_psd(b, pictures::default_picture_limits);
    ASSERT_THAT(loaded, Succeeded());
    EXPECT_EQ(loaded->format, pictures::PictureFormat::Psd);
    EXPECT_EQ(loaded->picture.width, 2u);
    EXPECT_EQ(loaded->meta.icc, pictures::testing::bytes({1, 2}));
    // Loading by the sniffed kind takes the same route.
    const auto sniffed = pictures::load_picture(b, pictures::sniff_picture_format(b), pictures::default_picture_limits);
    ASSERT_THAT(sniffed, Succeeded());
    EXPECT_EQ(sniffed->picture.samples.samples, loaded->picture.samples.samples);
    // Twenty bytes end inside the 26-byte file header.
    pictures::testing::Buffer cut(b.begin(), b.begin() + 20);
    EXPECT_THAT(pictures::psd::load_flat_psd(cut, pictures::default_picture_limits),
                FailsWith("the image is damaged: the file ends early"));
}

}  // namespace
