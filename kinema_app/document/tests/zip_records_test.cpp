/*
 * Writes single ZIP records into a byte buffer and decodes them again, with no archive around
 * them. The main concern is the point where a value no longer fits its field: the field is then
 * filled with ones and the real value goes into a ZIP64 field or record. Each test checks the
 * lengths as well as the values, since readers find the next record by them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "zip/zip_records.hpp"

namespace document::zip {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

TEST(ZipRecords, CentralHeadersCarryLargeValuesInZip64Fields) {
    struct Case {
        std::string name;
        std::uint64_t size, packed_size, local_offset;
        std::size_t extra;
    };
    // The extra field takes 4 bytes for its own header and 8 for each value that does not fit, so
    // one makes 12, two 20 and three 28. A size of exactly 0xFFFFFFFF needs it too, because that
    // value is the mark itself.
    const Case cases[] = {
        {"all small", 100, 50, 0, 0},
        {"the largest 32-bit values", 0xFFFFFFFE, 0xFFFFFFFE, 0xFFFFFFFE, 0},
        {"a size of 4 GiB - 1", 0xFFFFFFFF, 10, 0, 12},
        {"a large size", 5 * kGiB, 10, 0, 12},
        {"a large packed size", 4 * kGiB, 5 * kGiB, 0, 20},
        {"a large offset", 10, 10, 6 * kGiB, 12},
        {"all large", 5 * kGiB, 5 * kGiB, 6 * kGiB, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The packed size comes before the size here, the other way round than in Case.
        const EntryFacts facts{EntryMethod::Zstd, kFlagUtf8Name, 45, 0xDEADBEEF, c.packed_size, c.size, c.local_offset};
        std::vector<std::uint8_t> bytes;
        append_central_header(bytes, facts, "chunks/a.bin");
        // 12 is the length of the name chunks/a.bin.
        EXPECT_EQ(bytes.size(), kCentralHeaderSize + 12 + c.extra);
        auto header = decode_central_header(bytes, 0);
        ASSERT_THAT(header, Succeeded());
        EXPECT_EQ(header->facts, facts);
        EXPECT_EQ(header->name_at, kCentralHeaderSize);
        EXPECT_EQ(header->name_length, 12u);
        // The next header starts after the extra field, not right after the name.
        EXPECT_EQ(header->next, bytes.size());
    }
}

TEST(ZipRecords, ReadsZip64FieldsOnlyForSaturatedOnes) {
    const EntryFacts large{EntryMethod::Stored, 0, 45, 0, 5 * kGiB, 5 * kGiB, 0};
    std::vector<std::uint8_t> bytes;
    append_central_header(bytes, large, "a");
    // The 32-bit sizes (at 20 and 24) now hold values of their own: the ZIP64 ones go unread.
    for (std::size_t at : {20, 24}) bytes[at] = 7, bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0;
    auto header = decode_central_header(bytes, 0);
    ASSERT_THAT(header, Succeeded());
    EXPECT_EQ(header->facts.size, 7u);
    EXPECT_EQ(header->facts.packed_size, 7u);

    // A saturated field with no ZIP64 value behind it.
    bytes.clear();
    // Facts that are all small leave the header without an extra field, so marking the size as
    // saturated points to nothing.
    append_central_header(bytes, EntryFacts{}, "a");
    for (std::size_t at = 24; at < 28; ++at) bytes[at] = 0xFF;
    EXPECT_THAT(decode_central_header(bytes, 0), FailsWith("a central directory header lacks its ZIP64 fields"));
}

TEST(ZipRecords, LocalHeadersInLargeFileModeKeepTheirLength) {
    for (const bool zip64 : {false, true}) {
        SCOPED_TRACE(zip64);
        std::vector<std::uint8_t> bytes;
        append_local_header(bytes, EntryFacts{EntryMethod::Deflate, 0, 45, 1, 2, 3, 0}, "name", zip64);
        // The 20 bytes are 4 for the field's header and 8 for each of two sizes. They are there
        // even for sizes as small as 2 and 3, so the length depends on the mode and not on the
        // values.
        EXPECT_EQ(bytes.size(), kLocalHeaderSize + 4 + (zip64 ? 20 : 0));
        auto header = decode_local_header(bytes);
        ASSERT_THAT(header, Succeeded());
        EXPECT_EQ(header->method, EntryMethod::Deflate);
        EXPECT_EQ(header->name_length, 4u);
        EXPECT_EQ(header->extra_length, zip64 ? 20u : 0u);
        // The sizes at 18 and 22 point to the extra field in large-file mode.
        EXPECT_EQ(bytes[18], zip64 ? 0xFF : 2);
        EXPECT_EQ(bytes[22], zip64 ? 0xFF : 3);
    }
}

TEST(ZipRecords, EndRecordsGainZip64RecordsWhenTheirFieldsOverflow) {
    struct Case {
        std::string name;
        std::uint64_t entries, offset, size;
        bool zip64;
    };
    // 65535 entries would fit in 16 bits, but that value is the mark for a ZIP64 record, so 65534
    // is the largest count that does without one.
    const Case cases[] = {
        {"a small archive", 3, 1000, 150, false},          {"65534 entries", 0xFFFE, 1000, 150, false},
        {"65535 entries", 0xFFFF, 1000, 150, true},        {"a directory past 4 GiB", 3, 5 * kGiB, 150, true},
        {"a directory of 4 GiB", 3, 1000, 4 * kGiB, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes;
        append_end_records(bytes, c.entries, c.offset, c.size);
        ASSERT_EQ(bytes.size(), kEndRecordSize + (c.zip64 ? kZip64EndSize + kZip64LocatorSize : 0));
        const auto end_bytes = std::span<const std::uint8_t>(bytes).last(kEndRecordSize);
        ASSERT_TRUE(is_end_record(end_bytes));
        EndRecord end = decode_end_record(end_bytes);
        EXPECT_EQ(refers_to_zip64(end), c.zip64);
        if (c.zip64) {
            auto zip64_at = decode_zip64_locator(std::span(bytes).subspan(kZip64EndSize, kZip64LocatorSize));
            ASSERT_THAT(zip64_at, Succeeded());
            // The ZIP64 end record follows the directory directly: with an offset of 1000 and a
            // size of 150 it lies at 1150.
            EXPECT_EQ(*zip64_at, c.offset + c.size);
            // Fills the real values into end, which until then holds the marks. The comparison
            // below therefore has to come after it.
            ASSERT_THAT(apply_zip64_end(std::span(bytes).first(kZip64EndSize), end), Succeeded());
        }
        EXPECT_EQ(end, (EndRecord{0, 0, c.entries, c.entries, c.size, c.offset}));
    }
}

}  // namespace
}  // namespace document::zip
