/*
 * Checks that an EXIF orientation is read, applied to the pixels and then reset, using a tiny grey
 * picture and EXIF blocks built in memory. exif_block supplies the bytes for the Exif tests, so a
 * case can vary byte order, prefix, entry type and claimed entry count. The tests go from turning
 * samples, to parsing the tag, to orient_loaded_picture, which joins both: the pixels are turned
 * and the block then says 1, so a later reader doesn't turn them again.
 */
#include <vector>

#include <gtest/gtest.h>

#include "pictures/orientation.hpp"

namespace {

using namespace pictures;

// A 3 × 2 grey picture whose samples count 0 to 5 row by row.
DecodedPicture counting() {
    // Each sample equals its own position, so an expected vector reads as the list of source
    // positions in output order.
    return {SampleBuffer{std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5}}, 3, 2, false, ColorSpaceKind::Gray};
}

std::vector<std::uint8_t> samples(const DecodedPicture& p) {
    return std::get<std::vector<std::uint8_t>>(p.samples.samples);
}

// A TIFF structure with one directory of the given entries (tag, type, count, value bytes).
struct Entry {
    std::uint16_t tag, type;
    std::uint32_t count;
    std::uint32_t value;  // in the block's byte order as a number
};

// A nonzero claimed replaces the true entry count in the directory, which lets a case announce
// more entries than it holds.
std::vector<std::uint8_t> exif_block(bool little, const std::vector<Entry>& entries, bool prefix = false,
                                     std::uint16_t claimed = 0) {
    std::vector<std::uint8_t> b(prefix ? 6 : 0);
    if (prefix) b = {'E', 'x', 'i', 'f', 0, 0};
    const auto put16 = [&](std::uint32_t v) {
        if (little) b.push_back(std::uint8_t(v)), b.push_back(std::uint8_t(v >> 8));
        else b.push_back(std::uint8_t(v >> 8)), b.push_back(std::uint8_t(v));
    };
    // The two halves follow the byte order as well: little-endian writes the low half first,
    // big-endian the high half.
    const auto put32 = [&](std::uint32_t v) {
        if (little) put16(v & 0xFFFF), put16(v >> 16);
        else put16(v >> 16), put16(v & 0xFFFF);
    };
    b.push_back(little ? 'I' : 'M'), b.push_back(little ? 'I' : 'M');
    // The offset 8 counts from the byte-order mark, not from the Exif prefix, so it's the same
    // with and without the prefix.
    put16(42), put32(8);
    put16(claimed != 0 ? claimed : std::uint16_t(entries.size()));
    for (const Entry& e : entries) {
        put16(e.tag), put16(e.type), put32(e.count);
        // Values narrower than four bytes sit at the start of the field. A big-endian SHORT 6
        // becomes 00 06 00 00, and a big-endian BYTE is shifted up 24 bits to land first;
        // little-endian order puts it there unaided.
        if (e.type == 3) put16(e.value), put16(0);  // a SHORT sits in the first two bytes
        else if (e.type == 1 || e.type == 7 || e.type == 2) put32(little ? e.value : e.value << 24);
        else put32(e.value);
    }
    // A zero offset to the next directory ends the chain.
    put32(0);
    return b;
}

TEST(Orientation, EightTransforms) {
    // Orientations 5 to 8 swap width and height; 0 and 9 are outside the range and change nothing.
    // For 6, the rows 0 1 2 and 3 4 5 become 3 0, 4 1, 5 2: the left column, read upwards, is the
    // new top row.
    const struct {
        std::uint32_t orientation;
        std::uint32_t width, height;
        std::vector<std::uint8_t> want;
    } cases[] = {
        {1, 3, 2, {0, 1, 2, 3, 4, 5}}, {2, 3, 2, {2, 1, 0, 5, 4, 3}}, {3, 3, 2, {5, 4, 3, 2, 1, 0}},
        {4, 3, 2, {3, 4, 5, 0, 1, 2}}, {5, 2, 3, {0, 3, 1, 4, 2, 5}}, {6, 2, 3, {3, 0, 4, 1, 5, 2}},
        {7, 2, 3, {5, 2, 4, 1, 3, 0}}, {8, 2, 3, {2, 5, 1, 4, 0, 3}}, {9, 3, 2, {0, 1, 2, 3, 4, 5}},
        {0, 3, 2, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        const DecodedPicture out = apply_orientation(counting(), c.orientation);
        EXPECT_EQ(out.width, c.width) << c.orientation;
        EXPECT_EQ(out.height, c.height) << c.orientation;
        EXPECT_EQ(samples(out), c.want) << c.orientation;
    }
}

TEST(Orientation, MovesWholePixelsWithAlpha) {
    // Two pixels of four samples each. Orientation 8 puts the right pixel on top, and 5 6 7 8 must
    // stay together in that order.
    DecodedPicture p{SampleBuffer{std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6, 7, 8}}, 2, 1, true, ColorSpaceKind::Rgb};
    const DecodedPicture out = apply_orientation(std::move(p), 8);
    EXPECT_EQ(out.width, 1u);
    EXPECT_EQ(out.height, 2u);
    EXPECT_EQ(std::get<std::vector<std::uint16_t>>(out.samples.samples),
              (std::vector<std::uint16_t>{5, 6, 7, 8, 1, 2, 3, 4}));
}

TEST(Exif, ReadsTheOrientationTag) {
    // Two cases are easy to misread. A later entry for tag 274 with the unusable type 5 discards
    // the good 6 before it. With 5000 entries claimed, the one real entry still counts, as the
    // four bytes after it can't hold another.
    const struct {
        const char* label;
        std::vector<std::uint8_t> block;
        std::optional<std::uint32_t> want;
    } cases[] = {
        {"SHORT little-endian", exif_block(true, {{274, 3, 1, 6}}), 6},
        {"SHORT big-endian", exif_block(false, {{274, 3, 1, 6}}), 6},
        {"with the Exif prefix", exif_block(true, {{274, 3, 1, 6}}, true), 6},
        {"LONG", exif_block(false, {{274, 4, 1, 3}}), 3},
        {"BYTE", exif_block(true, {{274, 1, 1, 8}}), 8},
        {"ASCII is ignored", exif_block(true, {{274, 2, 1, 6}}), std::nullopt},
        {"the last entry decides", exif_block(true, {{274, 3, 1, 6}, {274, 5, 1, 0}}), std::nullopt},
        {"other tags", exif_block(true, {{275, 3, 1, 6}}), std::nullopt},
        {"MM of six bytes", {'M', 'M', 0, 42, 0, 0}, std::nullopt},
        {"not TIFF", {'I', 'M', 42, 0, 8, 0, 0, 0}, std::nullopt},
        {"5000 entries claimed", exif_block(true, {{274, 3, 1, 6}}, false, 5000), 6},
    };
    for (const auto& c : cases) EXPECT_EQ(exif_orientation(c.block), c.want) << c.label;
    EXPECT_EQ(read_tiff_header(std::vector<std::uint8_t>{'M', 'M', 0, 42, 0, 0}).error(), "short EXIF block");
    EXPECT_EQ(read_tiff_header(std::vector<std::uint8_t>{'M', 'M', 0, 43, 0, 0, 0, 8}).error(), "not an EXIF block");
}

TEST(Exif, ReadsAtMost1024Entries) {
    // All 1100 entries are really present, so reading stops at 1024 because of the cap and not for
    // want of data.
    std::vector<Entry> many(1100, Entry{275, 3, 1, 1});
    const auto block = exif_block(true, many);
    const auto header = read_tiff_header(block);
    ASSERT_TRUE(header);
    EXPECT_EQ(read_ifd(*header, header->first_ifd).size(), 1024u);
}

TEST(Exif, ResetsOnlyShortEntries) {
    for (const bool little : {true, false}) {
        const auto block = exif_block(little, {{274, 3, 1, 6}}, true);
        const Blob reset = reset_exif_orientation(block);
        EXPECT_EQ(exif_orientation(reset), 1u);
        // An unchanged length fits a value patched in place, which keeps the offsets inside the
        // block valid.
        EXPECT_EQ(reset.size(), block.size());
    }
    // A LONG orientation can be read, as the case above shows, but resetting leaves it as it is.
    const auto long_entry = exif_block(true, {{274, 4, 1, 3}});
    EXPECT_EQ(reset_exif_orientation(long_entry), long_entry);
}

TEST(Exif, LoadedPictureStandsUpright) {
    PictureMeta meta;
    meta.exif = exif_block(true, {{274, 3, 1, 6}});
    const LoadedPicture turned = orient_loaded_picture(meta, counting(), PictureFormat::Jpeg);
    EXPECT_EQ(turned.picture.width, 2u);
    EXPECT_EQ(samples(turned.picture)[1], 0);  // the top-left stored pixel is now top right
    EXPECT_EQ(exif_orientation(*turned.meta.exif), 1u);
    EXPECT_EQ(turned.format, PictureFormat::Jpeg);

    // With orientation 1 there is nothing to turn, so both block and samples must come through
    // unchanged.
    meta.exif = exif_block(true, {{274, 3, 1, 1}});
    const LoadedPicture upright = orient_loaded_picture(meta, counting(), PictureFormat::Jpeg);
    EXPECT_EQ(upright.meta.exif, meta.exif);
    EXPECT_EQ(samples(upright.picture), samples(counting()));
}

}  // namespace
