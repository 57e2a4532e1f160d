/*
 * Tests `ZipWriter` from three sides: archives read back through `ZipReader`, header fields
 * decoded from the raw bytes or shown by Info-ZIP, and the errors that misuse or a failing
 * descriptor must give. The archive tests write a list of specs with `write_archive` and compare
 * the file with that same list. Their checks that need no outside program come before
 * `SKIP_WITHOUT`, which ends the test where the program is missing. The error tests drive a writer
 * directly on a descriptor that they open and close themselves.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "zip/zip_writer.hpp"
#include "zip_test_support.hpp"

namespace document::zip {
namespace {

using namespace test_support;
using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Compares by position, so the entries must come back in the order they were written. A failed
// ASSERT leaves only this helper; the calling test goes on.
void expect_read_back(const std::filesystem::path& path, const std::vector<EntrySpec>& entries) {
    const Bytes file = read_file(path);
    auto reader = ZipReader::open_bytes(file);
    ASSERT_THAT(reader, Succeeded());
    // Stops here on a wrong count, because the loop indexes both lists with the same `i`.
    ASSERT_EQ(reader->entry_count(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EntryInfo info = reader->entry(i);
        EXPECT_EQ(info.name, entries[i].name);
        EXPECT_EQ(info.method, entries[i].method) << info.name;
        EXPECT_EQ(info.size, entries[i].bytes.size()) << info.name;
        EXPECT_FALSE(info.encrypted);
        auto content = read_entry(*reader, i);
        ASSERT_THAT(content, Succeeded()) << info.name;
        // Compared inside EXPECT_TRUE so that a mismatch reports the entry's name and not a dump
        // of its bytes.
        EXPECT_TRUE(*content == entries[i].bytes) << info.name;
    }
}

const std::vector<EntrySpec>& plain_entries() {
    // Built once and shared, so the test writes and compares the very same bytes. The list has an
    // empty entry for both Stored and Deflate, and a name that is not plain ASCII.
    static const std::vector<EntrySpec> entries = {
        {"mimetype", EntryMethod::Stored, bytes_of("application/x-vantra-kinema+zip")},
        {"manifest.json", EntryMethod::Deflate, sample_bytes(300000, 1)},
        {"empty", EntryMethod::Stored, {}},
        {"empty.json", EntryMethod::Deflate, {}},
        // Longer than the writer's buffer, so written straight from the caller's bytes.
        {"parts/big.json", EntryMethod::Stored, sample_bytes(200000, 2)},
        {"notes/caf\xC3\xA9.txt", EntryMethod::Deflate, bytes_of("un caf\xC3\xA9")},
    };
    return entries;
}

TEST(ZipWriter, WritesArchivesThatUnzipTestsAndWeReadBack) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "plain.zip";
    ASSERT_THAT(write_archive(path, plain_entries()), Succeeded());
    expect_read_back(path, plain_entries());

    SKIP_WITHOUT("unzip");
    // `unzip -t` unpacks each entry in memory and checks its CRC, which gives a judgement
    // independent of our own reader.
    const ProgramResult test = run("unzip -t " + quoted(path));
    EXPECT_EQ(test.status, 0) << test.output;
    EXPECT_THAT(test.output, HasSubstr("No errors detected in compressed data"));
}

TEST(ZipWriter, WritesZstdEntriesThatReadBackWithWellFormedHeaders) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "zstd.zip";
    const std::vector<EntrySpec> entries = {
        {"chunks/empty.bin", EntryMethod::Zstd, {}},
        {"chunks/small.bin", EntryMethod::Zstd, bytes_of("ten bytes!")},
        {"chunks/large.bin", EntryMethod::Zstd, sample_bytes(1 << 20, 3)},
        {"document.json", EntryMethod::Deflate, sample_bytes(5000, 4)},
    };
    ASSERT_THAT(write_archive(path, entries), Succeeded());
    expect_read_back(path, entries);

    SKIP_WITHOUT("unzip");
    // Debian's unzip cannot decompress zstd: it skips those entries and tests the rest.
    const ProgramResult test = run("unzip -t " + quoted(path));
    // The run of spaces is unzip's own padding after the name, so another entry name here changes
    // the gap. The exit status is not checked, as unzip also reports skipped entries through it.
    EXPECT_THAT(test.output, HasSubstr("skipping: chunks/large.bin        unsupported compression method 93"));
    EXPECT_THAT(test.output, HasSubstr("testing: document.json            OK"));
    // Of the four entries only the Deflate one is tested, hence "1 file".
    EXPECT_THAT(test.output, HasSubstr("No errors detected in " + path.string() + " for the 1 file tested."));
    // Listing needs only the headers, so the three entries that unzip skips are counted as well.
    EXPECT_EQ(zipinfo_entries(path).size(), entries.size());
}

// The general-purpose flags of each entry's central and local header.
std::vector<std::pair<std::uint16_t, std::uint16_t>> entry_flags(const Bytes& file) {
    // Takes the end record from the last bytes of the file, so this works only for an archive with
    // no comment after that record, and with its directory's offset and size held in the record
    // itself.
    const EndRecord end = decode_end_record(std::span(file).last(kEndRecordSize));
    const auto directory = std::span(file).subspan(end.directory_offset, end.directory_size);
    std::vector<std::pair<std::uint16_t, std::uint16_t>> flags;
    for (std::size_t at = 0; at < directory.size();) {
        auto central = decode_central_header(directory, at);
        // An undecodable header ends the walk, and the list that comes out too short then fails
        // the caller's `ElementsAre`.
        if (!central) break;
        auto local = decode_local_header(std::span(file).subspan(central->facts.local_offset, kLocalHeaderSize));
        // 0xFFFF stands in for a local header that does not decode; it equals none of the flags
        // the test expects.
        flags.emplace_back(central->facts.flags, local ? local->flags : 0xFFFF);
        at = central->next;
    }
    return flags;
}

TEST(ZipWriter, GivesEveryEntryTheFixedOptionsInOrder) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "options.zip";
    const std::vector<EntrySpec> entries = {
        {"mimetype", EntryMethod::Stored, bytes_of("application/x-vantra-kinema+zip")},
        {"manifest.json", EntryMethod::Deflate, bytes_of("{}")},
        {"chunks/a.bin", EntryMethod::Zstd, sample_bytes(1000, 5)},
        {"notes/caf\xC3\xA9.txt", EntryMethod::Deflate, bytes_of("x")},
    };
    ASSERT_THAT(write_archive(path, entries), Succeeded());
    // Only the name with a byte above 127 is flagged as UTF-8, in both of its headers.
    using Flags = std::pair<std::uint16_t, std::uint16_t>;
    // Each pair is the central header's flags, then the local header's. A zero also means that no
    // bit announces encryption or sizes stored after the data.
    EXPECT_THAT(entry_flags(read_file(path)),
                ElementsAre(Flags{0, 0}, Flags{0, 0}, Flags{0, 0}, Flags{kFlagUtf8Name, kFlagUtf8Name}));

    SKIP_WITHOUT("zipinfo");

    const ProgramResult names = run("zipinfo -1 " + quoted(path));
    // `zipinfo -1` prints bare names, one a line, in directory order, so this checks the order and
    // the UTF-8 bytes of the last name together.
    EXPECT_EQ(names.output, "mimetype\nmanifest.json\nchunks/a.bin\nnotes/caf\xC3\xA9.txt\n");
    struct Expected {
        std::string version;
        std::string method;
    };
    // Rows match `entries` by index. The version follows the method: 1.0 for Stored, 2.0 for
    // Deflate, 4.5 for Zstd. The single space after "\n" relies on `zipinfo_entries` having merged
    // the indentation.
    const Expected expected[] = {
        {"1.0", "compression method: none (stored)"},
        {"2.0", "compression method: deflated\n compression sub-type (deflation): normal"},
        {"4.5", "compression method: unknown (93)"},
        {"2.0", "compression method: deflated"},
    };
    const std::vector<std::string> shown = zipinfo_entries(path);
    ASSERT_EQ(shown.size(), std::size(expected));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_THAT(shown[i], HasSubstr("minimum software version required to extract: " + expected[i].version));
        // The version that made the entry must be the same as the version needed to extract it.
        EXPECT_THAT(shown[i], HasSubstr("operating system of origin: Unix\n version of encoding software: " +
                                        expected[i].version));
        EXPECT_THAT(shown[i], HasSubstr(expected[i].method));
        // This is the earliest date the DOS format can hold. With it fixed, the header does not
        // depend on the clock.
        EXPECT_THAT(shown[i], HasSubstr("file last modified on (DOS date/time): 1980 Jan 1 00:00:00\n"));
        // Octal 100644 is a regular file that its owner may read and write and others may only
        // read.
        EXPECT_THAT(shown[i], HasSubstr("Unix file attributes (100644 octal): -rw-r--r--"));
        // "extended local header: no" means that no data descriptor follows the entry, so its CRC
        // and sizes must stand in the local header.
        EXPECT_THAT(shown[i], HasSubstr("file security status: not encrypted\n extended local header: no"));
        EXPECT_THAT(shown[i], HasSubstr("length of extra field: 0 bytes"));
        EXPECT_THAT(shown[i], HasSubstr("There is no file comment."));
    }
}

TEST(ZipWriter, GivesManyEntriesZip64EndRecords) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "many.zip";
    // Above 65535, the most that the 16-bit entry count of the ordinary end record can hold.
    constexpr std::size_t kCount = 70000;
    std::vector<EntrySpec> entries;
    for (std::size_t i = 0; i < kCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "e/%05zu", i);
        // The content is the index modulo 256, so entry 69999 holds the byte 111.
        entries.push_back({name, EntryMethod::Stored, {std::uint8_t(i)}});
    }
    ASSERT_THAT(write_archive(path, entries), Succeeded());

    const Bytes file = read_file(path);
    auto reader = ZipReader::open_bytes(file);
    ASSERT_THAT(reader, Succeeded());
    ASSERT_EQ(reader->entry_count(), kCount);
    EXPECT_EQ(reader->entry(kCount - 1).name, "e/69999");
    // The first index that needs more than 16 bits; cut to 16 it would come out as 0.
    EXPECT_EQ(reader->find("e/65536"), 65536u);
    auto last = read_entry(*reader, kCount - 1);
    ASSERT_THAT(last, Succeeded());
    EXPECT_EQ(*last, Bytes{std::uint8_t(kCount - 1)});

    SKIP_WITHOUT("unzip");
    const ProgramResult test = run("unzip -tq " + quoted(path));
    EXPECT_EQ(test.status, 0) << test.output;
    EXPECT_THAT(test.output, HasSubstr("No errors detected in compressed data"));
    // Naming one entry keeps zipinfo from describing all 70000, while the archive's own summary
    // with the total is still printed.
    const ProgramResult info = run("zipinfo -v " + quoted(path) + " e/00000");
    EXPECT_THAT(info.output, HasSubstr("central directory contains 70000 entries"));
}

// After a refusal every later call fails with it, so that no well-formed archive can be
// finished around bytes that were never written.
TEST(ZipWriter, RefusesCallsOutOfOrderOrOfTheWrongLengthAndEveryCallAfter) {
    // `calls` ends in the refused call and returns its result; `error` is the text that this call
    // and each one after it must give.
    struct Case {
        std::string name;
        std::function<ZipResult<void>(ZipWriter&)> calls;
        std::string error;
    };
    const Bytes three = bytes_of("abc");
    // Each case breaks one rule. The long name has 65536 bytes, one more than a 16-bit length
    // field can express.
    const Case cases[] = {
        {"more bytes than started with",
         [&](ZipWriter& w) {
             // `and_then` runs the next call only after a success, so the expected text also shows
             // that the earlier calls passed. Here 3 bytes go into an entry declared as 2, and
             // `write` itself refuses.
             return w.start_entry("a", EntryMethod::Deflate, 2).and_then([&] { return w.write(three); });
         },
         "an entry got more bytes than it was started with"},
        {"fewer bytes than started with",
         [&](ZipWriter& w) {
             // Too few bytes can show only when the entry is finished: 3 of 4 are accepted by
             // `write`, then `finish_entry` refuses.
             return w.start_entry("a", EntryMethod::Stored, 4).and_then([&] { return w.write(three); }).and_then([&] {
                 return w.finish_entry();
             });
         },
         "an entry got 3 of its 4 bytes"},
        {"bytes without an entry", [&](ZipWriter& w) { return w.write(three); }, "no entry is open"},
        {"a second entry while one is open",
         [&](ZipWriter& w) {
             return w.start_entry("a", EntryMethod::Stored, 0).and_then([&] {
                 return w.start_entry("b", EntryMethod::Stored, 0);
             });
         },
         "an entry is still open"},
        {"finishing with an entry open",
         [&](ZipWriter& w) { return w.start_entry("a", EntryMethod::Stored, 0).and_then([&] { return w.finish(); }); },
         "an entry is still open"},
        {"a name too long",
         [&](ZipWriter& w) { return w.start_entry(std::string(65536, 'a'), EntryMethod::Stored, 0); },
         "an entry name is longer than 65535 bytes"},
        {"an unknown method", [&](ZipWriter& w) { return w.start_entry("a", EntryMethod(12), 0); },
         "compression method 12 is not supported"},
    };
    const platform::PrivateFolder folder = test_folder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // O_TRUNC empties the file that the previous case left under the same name.
        const int fd = ::open((folder.path() / "out.zip").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ZipWriter writer(fd);
        EXPECT_THAT(c.calls(writer), FailsWith(c.error));
        EXPECT_THAT(writer.finish_entry(), FailsWith(c.error));
        // This start and the one-byte write after it would fit together on a fresh writer, so
        // their failing shows that the first error is kept. `finish_entry` is tried both before
        // and after them.
        EXPECT_THAT(writer.start_entry("z", EntryMethod::Stored, 1), FailsWith(c.error));
        EXPECT_THAT(writer.write(bytes_of("z")), FailsWith(c.error));
        EXPECT_THAT(writer.finish_entry(), FailsWith(c.error));
        EXPECT_THAT(writer.finish(), FailsWith(c.error));
        ::close(fd);
    }
}

TEST(ZipWriter, ReportsTheSystemsErrorWhenTheFileRefusesBytes) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "read-only.zip";
    // Creates the file empty, because the open below has no O_CREAT.
    write_file(path, {});
    // Writing to a descriptor opened read-only fails with EBADF whatever the file's permissions
    // are, so the test gives the same result when run as root.
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ZipWriter writer(fd);
    // The bytes stay in the writer's buffer until the archive is finished.
    ASSERT_THAT(writer.start_entry("a", EntryMethod::Stored, 1), Succeeded());
    ASSERT_THAT(writer.write(bytes_of("a")), Succeeded());
    ASSERT_THAT(writer.finish_entry(), Succeeded());
    const auto finished = writer.finish();
    EXPECT_THAT(finished, FailsWith("Bad file descriptor"));
    // The kind separates an error of the operating system from the writer's own refusals.
    EXPECT_EQ(finished.error().kind(), ZipError::Kind::System);
    // A second `finish` must repeat the error and not report success for an archive that never
    // reached the file.
    EXPECT_THAT(writer.finish(), FailsWith("Bad file descriptor"));
    ::close(fd);
}

}  // namespace
}  // namespace document::zip
