/*
 * Runs ZipReader over archives made by the zip program and by write_archive, both from a file
 * descriptor and from memory. Reading goes in three steps, each with its own refusals: opening
 * checks the end records and the directory, open_entry checks the local header and the method, and
 * reading the stream checks the packed data and the CRC-32. The damage tests patch single fields
 * of a good archive, found through Layout, and expect one exact error at one exact step.
 */
#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "zip/zip_reader.hpp"
#include "zip_test_support.hpp"

namespace document::zip {
namespace {

using namespace test_support;
using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::HasSubstr;

// A reader on the file at `path`, which stays open as long as the object.
class FileReader {
public:
    // A failed open leaves -1 here, which goes on to open_file and is skipped by the destructor.
    // O_CLOEXEC keeps the descriptor out of the programs that the tests start.
    explicit FileReader(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FileReader() {
        if (fd_ >= 0) ::close(fd_);
    }
    ZipResult<ZipReader> open() const { return ZipReader::open_file(fd_); }

private:
    int fd_;
};

// One way of calling the zip program. all_stored marks a run in which no entry may be deflated; in
// the others at least one must be.
struct ZipRun {
    std::string name;
    std::string command;  // run in the folder of the files; makes out.zip
    bool all_stored = false;
};

TEST(ZipReader, ReadsArchivesOfTheZipProgramFromFilesAndMemory) {
    SKIP_WITHOUT("zip");
    const platform::PrivateFolder folder = test_folder();
    const auto& dir = folder.path();
    // The folder given to zip with -r becomes an entry of its own, sub/, so folder entries and an
    // empty file are covered along with the ordinary ones.
    std::filesystem::create_directory(dir / "sub");
    write_file(dir / "a.txt", sample_bytes(20000, 1));
    write_file(dir / "sub" / "b.bin", sample_bytes(70000, 2));
    write_file(dir / "empty.txt", {});
    const ZipRun runs[] = {
        {"stored", "zip -q -0 -r out.zip a.txt sub empty.txt", true},
        {"deflated", "zip -q -r out.zip a.txt sub empty.txt"},
        {"deflated at level 9", "zip -q -9 -r out.zip a.txt sub empty.txt"},
        {"piped out, with data descriptors", "zip -q -r - a.txt sub empty.txt | cat > out.zip"},
        {"piped in, ZIP64 in the local header", "cat a.txt | zip -q out.zip -"},
        {"piped in without ZIP64", "cat a.txt | zip -q -fz- out.zip -"},
    };
    for (const ZipRun& r : runs) {
        SCOPED_TRACE(r.name);
        // zip updates an archive that already exists, so without this the entries of the run
        // before would remain in the new one.
        std::filesystem::remove(dir / "out.zip");
        const ProgramResult made = run("cd " + quoted(dir) + " && " + r.command);
        ASSERT_EQ(made.status, 0) << made.output;
        const Bytes file = read_file(dir / "out.zip");
        // Declared outside the loop below, so that the descriptor stays open for as long as the
        // reader made from it is in use.
        const FileReader on_file(dir / "out.zip");
        for (auto reader : {on_file.open(), ZipReader::open_bytes(file)}) {
            ASSERT_THAT(reader, Succeeded());
            // The runs that read standard input make just one entry, so no higher count can be
            // asked for. It also keeps the loop below from passing on an archive without entries.
            ASSERT_GE(reader->entry_count(), 1u);
            bool deflated = false;
            for (std::size_t i = 0; i < reader->entry_count(); ++i) {
                const EntryInfo info = reader->entry(i);
                SCOPED_TRACE(std::string(info.name));
                // zip names an entry from standard input with a dash, and that input was a.txt.
                // Folder names end in a slash and have no content.
                const Bytes expected = info.name == "-"           ? read_file(dir / "a.txt")
                                       : info.name.ends_with('/') ? Bytes{}
                                                                  : read_file(dir / info.name);
                EXPECT_EQ(info.size, expected.size());
                EXPECT_FALSE(info.encrypted);
                // Gathered over the whole archive, since zip stores an empty file or a folder even
                // when it deflates the others.
                deflated = deflated || info.method == EntryMethod::Deflate;
                // One byte at a time as well: a piece never holds more than asked.
                for (const std::size_t piece : {std::size_t{1}, std::size_t{65536}}) {
                    auto content = read_entry(*reader, i, piece);
                    ASSERT_THAT(content, Succeeded());
                    EXPECT_TRUE(*content == expected);
                }
            }
            EXPECT_EQ(deflated, !r.all_stored);
        }
    }
}

TEST(ZipReader, RefusesToOpenEncryptedEntriesAndOtherMethods) {
    SKIP_WITHOUT("zip");
    const platform::PrivateFolder folder = test_folder();
    write_file(folder.path() / "a.txt", sample_bytes(20000, 3));
    const std::string in = "cd " + quoted(folder.path()) + " && ";
    ASSERT_EQ(run(in + "zip -q -P secret encrypted.zip a.txt && zip -q -Z bzip2 bzip2.zip a.txt").status, 0);

    const Bytes encrypted = read_file(folder.path() / "encrypted.zip");
    auto reader = ZipReader::open_bytes(encrypted);
    ASSERT_THAT(reader, Succeeded());
    // The archive still opens and its entries can be listed; only opening the content of this
    // entry is refused.
    EXPECT_TRUE(reader->entry(0).encrypted);
    EXPECT_THAT(reader->open_entry(0), FailsWith("the entry is encrypted"));

    const Bytes bzip2 = read_file(folder.path() / "bzip2.zip");
    reader = ZipReader::open_bytes(bzip2);
    ASSERT_THAT(reader, Succeeded());
    // 12 is the ZIP format's number for bzip2. The entry reports it as found, and the refusal
    // names the same number.
    EXPECT_EQ(reader->entry(0).method, EntryMethod(12));
    EXPECT_THAT(reader->open_entry(0), FailsWith("compression method 12 is not supported"));
}

TEST(ZipReader, FindsEntriesByTheirRawNames) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "names.zip";
    ASSERT_THAT(write_archive(path, {{"mimetype", EntryMethod::Stored, {}},
                                     {"thumbnail.png", EntryMethod::Stored, bytes_of("png")},
                                     {"thumbnail.png", EntryMethod::Stored, bytes_of("again")},
                                     {"caf\x82", EntryMethod::Stored, {}}}),
                Succeeded());
    const Bytes file = read_file(path);
    auto reader = ZipReader::open_bytes(file);
    ASSERT_THAT(reader, Succeeded());
    // With two entries of the same name the first one wins, so the result is 1 and not 2.
    EXPECT_EQ(reader->find("thumbnail.png"), 1u);
    // The search compares raw bytes: the stored byte 0x82 matches, but its decoded form, é in
    // UTF-8, does not. Letter case counts as well.
    EXPECT_EQ(reader->find("caf\x82"), 3u);
    EXPECT_EQ(reader->find("caf\xC3\xA9"), std::nullopt);
    EXPECT_EQ(reader->find("Thumbnail.png"), std::nullopt);
}

// Little-endian fields of an archive under test.
std::uint32_t get(const Bytes& b, std::size_t at, int width) {
    // Goes from the highest byte down, so the bytes 34 12 with a width of 2 give 0x1234. The
    // result is cut to 32 bits, which makes 4 the largest useful width.
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | b[at + std::size_t(i)];
    return std::uint32_t(value);
}

// Writes the lowest byte first and overwrites in place, so the buffer must already reach to at +
// width. Bits of the value beyond the width are dropped.
void put(Bytes& b, std::size_t at, int width, std::uint64_t value) {
    for (int i = 0; i < width; ++i) b[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

// Where the records of a small archive lie.
struct Layout {
    // Takes the last kEndRecordSize bytes as the end record, so it suits only archives with no
    // comment at the end and no saturated fields. A buffer shorter than that record would make the
    // subtraction wrap.
    explicit Layout(const Bytes& b) : size(b.size()), end(b.size() - kEndRecordSize), directory(get(b, end + 16, 4)) {
        // A directory header has 46 fixed bytes, then the name and the extra field, whose lengths
        // stand at 28 and 30. An entry comment is not counted, so the archive must not have one.
        for (std::size_t at = directory; at < end; at += 46 + get(b, at + 28, 2) + get(b, at + 30, 2)) {
            central.push_back(at);
            local.push_back(get(b, at + 42, 4));
            // The name and extra lengths are read again from the local header, because its extra
            // field may differ in length from the one in the directory.
            data.push_back(local.back() + 30 + get(b, local.back() + 26, 2) + get(b, local.back() + 28, 2));
            packed.push_back(get(b, at + 20, 4));
        }
    }
    // The order matters: members are set up as declared, and directory is read from a place worked
    // out from end, which in turn needs size.
    std::size_t size, end, directory;
    std::vector<std::size_t> central, local, data, packed;
};

// The step that must fail. The steps before it must succeed, so a refusal that comes too early
// also fails the test.
enum class Stage { Open, OpenEntry, Read };

// One way of breaking the base archive. change gets a fresh copy along with the layout of the
// intact archive; entry has no effect when the stage is Open.
struct Damage {
    std::string name;
    std::function<void(Bytes&, const Layout&)> change;
    Stage stage;
    std::size_t entry;
    std::string error;
};

TEST(ZipReader, RefusesDamagedArchivesWithoutReadingPastThem) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "base.zip";
    // One entry for each of the three methods, so that the cases can reach each decoder. The cases
    // refer to them by index: 0 is stored, 1 deflated and 2 zstd.
    ASSERT_THAT(write_archive(path, {{"a.txt", EntryMethod::Stored, bytes_of("hello, world")},
                                     {"b.txt", EntryMethod::Deflate, sample_bytes(2000, 4)},
                                     {"c.bin", EntryMethod::Zstd, sample_bytes(2000, 5)}}),
                Succeeded());
    const Bytes base = read_file(path);
    // The offsets in the cases count from the start of a record, so l.end + 16 is the directory
    // offset in the end record and l.central[0] + 20 the packed size in the first directory
    // header.
    const Damage cases[] = {
        {"an empty file", [](Bytes& b, const Layout&) { b.clear(); }, Stage::Open, 0,
         "no end of central directory record"},
        {"a file cut by one byte", [](Bytes& b, const Layout&) { b.pop_back(); }, Stage::Open, 0,
         "no end of central directory record"},
        {"a file cut in half", [](Bytes& b, const Layout& l) { b.resize(l.size / 2); }, Stage::Open, 0,
         "no end of central directory record"},
        {"a directory past the end", [](Bytes& b, const Layout& l) { put(b, l.end + 16, 4, l.size); }, Stage::Open, 0,
         "the central directory lies outside the archive"},
        {"a directory longer than the file", [](Bytes& b, const Layout& l) { put(b, l.end + 12, 4, 0x7FFFFFFF); },
         Stage::Open, 0, "the central directory lies outside the archive"},
        {"more entries than the directory holds",
         [](Bytes& b, const Layout& l) {
             // Both counts change together, so that they still agree and the lack of room is what
             // gets reported. A thousand headers of at least 46 bytes need 46000 bytes, far more
             // than these three take.
             put(b, l.end + 8, 2, 1000);
             put(b, l.end + 10, 2, 1000);
         },
         Stage::Open, 0, "the central directory is too short for its entries"},
        {"fewer entries than the directory holds",
         [](Bytes& b, const Layout& l) {
             // Two headers are read as counted, and the third is left over inside the stated
             // directory size.
             put(b, l.end + 8, 2, 2);
             put(b, l.end + 10, 2, 2);
         },
         Stage::Open, 0, "the central directory holds more than its entries"},
        {"a second disk", [](Bytes& b, const Layout& l) { put(b, l.end + 4, 2, 1); }, Stage::Open, 0,
         "the archive spans several disks"},
        {"a broken central header", [](Bytes& b, const Layout& l) { put(b, l.central[1], 4, 0); }, Stage::Open, 0,
         "a central directory header has no signature"},
        {"a name past the directory", [](Bytes& b, const Layout& l) { put(b, l.central[2] + 28, 2, 0xFFFF); },
         Stage::Open, 0, "the central directory ends inside a header"},
        {"a saturated size without ZIP64 fields",
         [](Bytes& b, const Layout& l) { put(b, l.central[0] + 24, 4, 0xFFFFFFFF); }, Stage::Open, 0,
         "a central directory header lacks its ZIP64 fields"},
        {"a local offset into the directory",
         [](Bytes& b, const Layout& l) { put(b, l.central[0] + 42, 4, l.directory); }, Stage::OpenEntry, 0,
         "a local header lies outside the archive"},
        {"a local header without its signature", [](Bytes& b, const Layout& l) { put(b, l.local[1], 4, 0); },
         Stage::OpenEntry, 1, "a local header has no signature"},
        {"a local header naming another entry", [](Bytes& b, const Layout& l) { b[l.local[0] + 30] ^= 1; },
         Stage::OpenEntry, 0, "a local header gives another name"},
        {"a local header giving another method", [](Bytes& b, const Layout& l) { put(b, l.local[0] + 8, 2, 8); },
         Stage::OpenEntry, 0, "a local header gives another method"},
        {"data past the directory", [](Bytes& b, const Layout& l) { put(b, l.central[0] + 20, 4, 0x7FFFFFFF); },
         Stage::OpenEntry, 0, "an entry's data lies outside the archive"},
        {"a local extra field past the directory",
         [](Bytes& b, const Layout& l) { put(b, l.local[2] + 28, 2, 0xFFFF); }, Stage::OpenEntry, 2,
         "an entry's data lies outside the archive"},
        {"an encrypted entry", [](Bytes& b, const Layout& l) { put(b, l.central[0] + 8, 2, 1); }, Stage::OpenEntry, 0,
         "the entry is encrypted"},
        {"an unknown method",
         [](Bytes& b, const Layout& l) {
             // Changed in both places, since a change in only one would be refused earlier for
             // giving another method.
             put(b, l.central[0] + 10, 2, 14);
             put(b, l.local[0] + 8, 2, 14);
         },
         Stage::OpenEntry, 0, "compression method 14 is not supported"},
        {"a changed stored byte", [](Bytes& b, const Layout& l) { b[l.data[0] + 3] ^= 1; }, Stage::Read, 0,
         "the entry's CRC-32 does not match its content"},
        {"a changed CRC-32", [](Bytes& b, const Layout& l) { b[l.central[1] + 16] ^= 1; }, Stage::Read, 1,
         "the entry's CRC-32 does not match its content"},
        {"damaged deflate data", [](Bytes& b, const Layout& l) { b[l.data[1]] = 0xFF; }, Stage::Read, 1,
         "the deflate data is damaged: invalid block type"},
        {"deflate data cut short", [](Bytes& b, const Layout& l) { put(b, l.central[1] + 20, 4, l.packed[1] / 2); },
         Stage::Read, 1, "the entry's packed data ends early"},
        {"damaged zstd data", [](Bytes& b, const Layout& l) { put(b, l.data[2], 4, 0); }, Stage::Read, 2,
         "the zstd data is damaged: Unknown frame descriptor"},
        {"a zstd frame asking for a 16 MiB window",
         [](Bytes& b, const Layout& l) {
             // Magic, a descriptor with no content size, window log 24, one raw last block.
             const Bytes frame = {0x28, 0xB5, 0x2F, 0xFD, 0x00, 0x70, 0x19, 0x00, 0x00, 'z', 's', 't'};
             // Overwrites only the first 12 bytes of the packed data. The frame carries just three
             // bytes of content, so the refusal has to come from the window it asks for and not
             // from the amount of data.
             std::copy(frame.begin(), frame.end(), b.begin() + std::ptrdiff_t(l.data[2]));
         },
         Stage::Read, 2, "the zstd data is damaged: Frame requires too much memory for decoding"},
        {"zstd data cut short", [](Bytes& b, const Layout& l) { put(b, l.central[2] + 20, 4, l.packed[2] / 2); },
         Stage::Read, 2, "the entry's packed data ends early"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = base;
        // The layout is taken from the intact base, so a case can use offsets that its own change
        // destroys.
        c.change(bytes, Layout(base));
        auto reader = ZipReader::open_bytes(bytes);
        if (c.stage == Stage::Open) {
            EXPECT_THAT(reader, FailsWith(c.error));
            continue;
        }
        // From here on the damage must have gone unnoticed by open_bytes, and for the Read stage
        // by open_entry too.
        ASSERT_THAT(reader, Succeeded());
        if (c.stage == Stage::OpenEntry) {
            EXPECT_THAT(reader->open_entry(c.entry), FailsWith(c.error));
            continue;
        }
        // This stream is only a check that opening works; read_entry below works from the reader
        // and the index.
        ASSERT_THAT(reader->open_entry(c.entry), Succeeded());
        EXPECT_THAT(read_entry(*reader, c.entry), FailsWith(c.error));
    }
}

TEST(ZipReader, ReportsClaimedSizesAsTheyAreAndStreamsTheRealBytes) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "claims.zip";
    const Bytes a = bytes_of("hello, world");
    const Bytes b = sample_bytes(5000, 6);
    ASSERT_THAT(write_archive(path, {{"a.txt", EntryMethod::Stored, a}, {"b.txt", EntryMethod::Deflate, b}}),
                Succeeded());
    Bytes bytes = read_file(path);
    const Layout layout(bytes);
    // This value lies just below 0xFFFFFFFF, the mark for a ZIP64 field, so it counts as an
    // ordinary size of almost 4 GiB for 12 bytes of content.
    put(bytes, layout.central[0] + 24, 4, 0xFFFFFFF0);
    // The opposite lie: a claim of 1 byte for an entry that holds 5000.
    put(bytes, layout.central[1] + 24, 4, 1);
    auto reader = ZipReader::open_bytes(bytes);
    ASSERT_THAT(reader, Succeeded());
    EXPECT_EQ(reader->entry(0).size, 0xFFFFFFF0u);
    EXPECT_EQ(reader->entry(1).size, 1u);
    // The packed data decides where the content ends, so all 12 and all 5000 bytes arrive in spite
    // of the claims.
    EXPECT_EQ(read_entry(*reader, 0), a);
    EXPECT_EQ(read_entry(*reader, 1), b);

    // A caller that stops at its own limit gets no more than it asked for.
    auto stream = reader->open_entry(1);
    ASSERT_THAT(stream, Succeeded());
    Bytes two(2);
    // The size of the buffer is the limit: two bytes come back although the entry claims to have
    // one.
    EXPECT_EQ(stream->read(two), 2u);
}

// A small archive given ZIP64 end records: its end record's counts say 0xFFFF, so the
// ZIP64 end record's count of 3 is the one read.
// A directory that the end record claims far longer than its headers costs only what is
// read of it: here 30 GiB of a sparse file, which would not fit in memory whole.
TEST(ZipReader, ReadsAClaimedDirectoryOnlyAsFarAsItsHeaders) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "sparse.zip";
    constexpr std::uint64_t kHole = std::uint64_t{30} << 30;
    Bytes tail;
    // One entry, with a directory that starts at 0 and is 30 GiB long. That length does not fit in
    // 32 bits, so ZIP64 records are written in front of the end record.
    append_end_records(tail, 1, 0, kHole);
    // The locator's field at 8 says where the ZIP64 end record lies. It must be kHole, because the
    // tail is written at that place in the file.
    put(tail, tail.size() - kEndRecordSize - kZip64LocatorSize + 8, 8, kHole);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // Nothing is written before the tail, so the 30 GiB in front of it read as zeros and take up
    // no real space.
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), off_t(kHole)), ssize_t(tail.size()));
    auto opened = ZipReader::open_file(fd);
    ::close(fd);
    // The zeros at offset 0 fail as the very first header, so the reader gives up there instead of
    // going through the claimed length.
    EXPECT_THAT(opened, FailsWith("a central directory header has no signature"));
}

TEST(ZipReader, RefusesBrokenZip64Records) {
    const platform::PrivateFolder folder = test_folder();
    const auto path = folder.path() / "zip64.zip";
    ASSERT_THAT(write_archive(path, {{"a", EntryMethod::Stored, bytes_of("a")},
                                     {"b", EntryMethod::Stored, {}},
                                     {"c", EntryMethod::Deflate, bytes_of("ccc")}}),
                Succeeded());
    Bytes base = read_file(path);
    const Layout small(base);
    // Cuts off the old end record, so that the new records follow the directory directly: the
    // ZIP64 end record, its locator, then the end record.
    base.resize(small.end);
    // A count of 0xFFFF is what makes append_end_records add the ZIP64 records. The true count is
    // put into them below.
    append_end_records(base, kSaturated16, small.directory, small.end - small.directory);
    const std::size_t locator = base.size() - kEndRecordSize - kZip64LocatorSize;
    const std::size_t zip64_end = get(base, locator + 8, 4);
    ASSERT_EQ(zip64_end, small.end);
    // The ZIP64 end record holds two counts, at 24 and at 32, and both must say 3.
    put(base, zip64_end + 24, 8, 3);
    put(base, zip64_end + 32, 8, 3);
    ASSERT_EQ(get(base, base.size() - kEndRecordSize + 10, 2), kSaturated16);
    // The unbroken archive has to open with 3 entries first, or the refusals below would prove
    // nothing about the single change made in each.
    ASSERT_THAT(ZipReader::open_bytes(base).map([](const ZipReader& r) { return r.entry_count(); }),
                ::testing::Optional(3u));

    struct Case {
        std::string name;
        std::function<void(Bytes&)> change;
        std::string error;
    };
    const Case cases[] = {
        {"a locator that points past itself", [&](Bytes& b) { put(b, locator + 8, 8, locator); },
         "the ZIP64 end record lies outside the archive"},
        {"a ZIP64 end record without its signature", [&](Bytes& b) { put(b, zip64_end, 4, 0); },
         "the ZIP64 end record has no signature"},
        {"a locator naming several disks", [&](Bytes& b) { put(b, locator + 16, 4, 2); },
         "the archive spans several disks"},
        {"a count of entries far beyond the directory",
         [&](Bytes& b) {
             // At 46 bytes or more a header, this many entries need over 2^64 bytes, so a plain
             // 64-bit product of the two would wrap around.
             put(b, zip64_end + 24, 8, std::uint64_t{1} << 60);
             put(b, zip64_end + 32, 8, std::uint64_t{1} << 60);
         },
         "the central directory is too short for its entries"},
        {"a directory offset past the end",
         [&](Bytes& b) {
             // The end record's own offset must be saturated first, as otherwise the offset in the
             // ZIP64 record would be ignored.
             put(b, base.size() - kEndRecordSize + 16, 4, 0xFFFFFFFF);
             put(b, zip64_end + 48, 8, std::uint64_t{1} << 40);
         },
         "the central directory lies outside the archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = base;
        c.change(bytes);
        EXPECT_THAT(ZipReader::open_bytes(bytes), FailsWith(c.error));
    }

    // The ZIP64 offset counts only where the end record's own field is saturated.
    Bytes bytes = base;
    // The same offset of 2^40 was refused in the last case above. Here the end record still holds
    // the real offset, so the archive opens.
    put(bytes, zip64_end + 48, 8, std::uint64_t{1} << 40);
    EXPECT_THAT(ZipReader::open_bytes(bytes), Succeeded());
}

}  // namespace
}  // namespace document::zip
