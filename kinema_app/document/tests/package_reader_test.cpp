/*
 * Checks the opening of project packages by writing real archives and reading them back, whole or
 * with one thing broken. Damage is done either to the list of entries before the archive is made
 * or to its finished bytes, depending on whether the checksums should still match. Other tests
 * cover what an opened package keeps for the next save, how failures become error kinds and log
 * lines, and reading the thumbnail alone. Several edits rely on the sample's first three entries
 * being the mimetype, the manifest and the document, in that order.
 */
#include "document/package_reader.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "captured_log.hpp"
#include "document/package_format.hpp"
#include "document/package_writer.hpp"
#include "expected_matchers.hpp"
#include "package_entries.hpp"
#include "package_test_support.hpp"
#include "platform/blake3.hpp"
#include "platform/json.hpp"
#include "platform/private_folder.hpp"
#include "zip/zip_records.hpp"

namespace document {
// The text the result matchers show for a failed open.
std::string to_string(const OpenError& error) { return open_error_message(error); }
}  // namespace document

namespace {

namespace fs = std::filesystem;
using namespace document;
using namespace document::test_support;
using namespace document::zip::test_support;
using platform::json::Value;
using platform::testing::CapturedLog;
using platform::testing::FailsWith;
using platform::testing::LogLine;
using platform::testing::Succeeded;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Gives each test a folder and the helpers that turn the sample into entries and entries into
// bytes. The file names in the folder are reused, so a later call overwrites the archive of an
// earlier one; callers hold on to the entries or bytes, not to the file.
class PackageReader : public ::testing::Test {
protected:
    // The captured log is a single shared instance, so lines left by earlier tests are dropped
    // before this one starts.
    PackageReader() { CapturedLog::instance().take(); }

    // The sample package's entries as the writer wrote them.
    std::vector<EntrySpec> sample_entries() const {
        // Going through the real writer gives the order and content of a saved package. The checks
        // in these helpers are EXPECT and not ASSERT, because ASSERT cannot be used in a function
        // that returns a value.
        const fs::path path = folder_ / "sample.bkinema";
        EXPECT_THAT(write_project(path, sample_contents(), false), Succeeded());
        return archive_entries(path);
    }

    // Makes a well-formed archive whose checksums match whatever bytes the entries now hold. A
    // wrong checksum or a false size therefore has to be patched into the result afterwards.
    Bytes archive_of(const std::vector<EntrySpec>& entries) const {
        const fs::path path = folder_ / "made.zip";
        EXPECT_THAT(write_archive(path, entries), Succeeded());
        return read_file(path);
    }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("package-reader").value();
};

// The name must be in the list, as the result refers to the element found. Adding or erasing
// entries afterwards can leave that reference dangling.
EntrySpec& entry_named(std::vector<EntrySpec>& entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const EntrySpec& e) { return e.name == name; });
    EXPECT_NE(found, entries.end()) << name;
    return *found;
}

// The entry's central directory header within the archive's bytes.
std::size_t central_header_of(const Bytes& file, std::string_view name) {
    // The end record is taken from the last bytes of the file, which holds while the archive has
    // no comment behind it. It says where the directory starts and how long it is.
    const zip::EndRecord end = zip::decode_end_record(std::span(file).last(zip::kEndRecordSize));
    const auto directory = std::span(file).subspan(end.directory_offset, end.directory_size);
    // Headers differ in length with their names, so each decoded header gives the position of the
    // next. Positions here count from the start of the directory, and the directory's offset is
    // added to get one within the file.
    for (std::size_t at = 0; at < directory.size();) {
        auto header = zip::decode_central_header(directory, at);
        if (!header) break;
        const std::string_view found(reinterpret_cast<const char*>(directory.data() + header->name_at),
                                     header->name_length);
        if (found == name) return end.directory_offset + at;
        at = header->next;
    }
    ADD_FAILURE() << name << " is not in the archive";
    return 0;
}

// Writes the low 32 bits with the lowest byte first, as ZIP stores its numbers. The claim of 2 GiB
// and one byte, 0x80000001, becomes 01 00 00 80.
void put32(Bytes& file, std::size_t at, std::uint64_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = std::uint8_t(value >> (8 * i));
}

// The claimed (unpacked) size the central directory gives the entry.
void claim_size(Bytes& file, std::string_view name, std::uint64_t size) {
    // Offset 24 of a central header is the uncompressed size. The data, its CRC-32 and the local
    // header stay as they were, so this claim alone is false.
    put32(file, central_header_of(file, name) + 24, size);
}

// The first byte of a stored entry's data.
std::size_t data_of(const Bytes& file, std::string_view name) {
    const std::size_t central = central_header_of(file, name);
    // Offset 42 of a central header holds the position of the local header. Three of its four
    // bytes are read, which is enough for an archive below 16 MiB.
    const std::size_t local = file[central + 42] | file[central + 43] << 8 | file[central + 44] << 16;
    // The data follows the fixed header and the name, provided that the local header has no extra
    // field.
    return local + zip::kLocalHeaderSize + name.size();
}

// Bytes that do not open as an archive fail before the package rules are reached. They are given a
// package error as well, so the tests compare one kind of error for both stages.
tl::expected<CheckedPackage, PackageError> read_bytes(const Bytes& file) {
    auto archive = zip::ZipReader::open_bytes(file);
    if (!archive) return tl::unexpected(PackageError(PackageError::NotAContainer{}));
    return read_package(*archive);
}

TEST_F(PackageReader, OpensWhatTheWriterWroteWithWhatASaveKeeps) {
    const fs::path path = folder_ / "Intro.bkinema";
    const PackageContents contents = sample_contents();
    ASSERT_THAT(write_project(path, contents, false), Succeeded());
    auto opened = read_project(path);
    ASSERT_THAT(opened, Succeeded());
    EXPECT_EQ(opened->path, path);
    EXPECT_EQ(opened->name, "Intro.bkinema");

    // The sample holds an embedded picture, a clip with a relative path and a clip with an
    // absolute one. The relative path is joined to the package's folder and the absolute one is
    // left alone.
    const auto& assets = opened->loaded.project.assets;
    ASSERT_EQ(assets.size(), 3u);
    ASSERT_TRUE(assets[0].embedded);
    EXPECT_EQ(*assets[0].embedded->data, sample_picture());
    EXPECT_EQ(assets[1].path, (folder_ / "media/clip.mov").string());
    EXPECT_EQ(assets[2].path, "/Volumes/x/clip.mov");
    EXPECT_EQ(opened->loaded.manifest.json["format"], Value("kinema"));

    const PackageContents& kept = opened->kept;
    EXPECT_EQ(kept.created, contents.created);
    // No version numbers are held for this package. The test of a newer package further down shows
    // them being carried into the next save.
    EXPECT_FALSE(kept.prior_version_known);
    EXPECT_EQ(kept.extra_manifest_keys, contents.extra_manifest_keys);
    EXPECT_EQ(kept.parts, contents.parts);
    // The count is asserted first because at() throws when the key is missing.
    ASSERT_EQ(kept.prior_part_infos.count("a"), 1u);
    EXPECT_EQ(kept.prior_part_infos.at("a").extra, contents.prior_part_infos.at("a").extra);
    ASSERT_EQ(kept.prior_chunk_infos.count(sample_picture_id()), 1u);
    EXPECT_EQ(kept.prior_chunk_infos.at(sample_picture_id()).extra,
              contents.prior_chunk_infos.at(sample_picture_id()).extra);
    EXPECT_EQ(kept.thumbnail, contents.thumbnail);
    // The names are in byte order, where the capital N comes before the small one, and they keep
    // their case.
    EXPECT_THAT(kept.others, ElementsAre(std::pair{std::string("Notes.TXT"), bytes_of("upper case")},
                                         std::pair{std::string("notes/readme.txt"), bytes_of("read me")}));
    // The document and the chunks are not kept here a second time. contents_to_save takes the
    // loaded project beside the kept contents to build the next save.
    EXPECT_TRUE(kept.document.is_null());
    EXPECT_TRUE(kept.chunks.empty());
}

// Paths of files are taken from the package's folder only when they are relative, and a
// package named without a folder keeps them as they are.
TEST_F(PackageReader, NamesTheDocumentAfterItsFileAndResolvesRelativePaths) {
    const Bytes package = archive_of(sample_entries());
    // Bytes that are not valid UTF-8 become U+FFFD in the name and in the folder alike: the lone
    // e9 and the ff each turn into ef bf bd. A path that ends in a slash has no file name and
    // gives Untitled, yet its folder still serves to resolve the clip.
    const struct {
        const char* path;
        const char* name;
        const char* clip;
    } cases[] = {
        {"/Users/a/p.bkinema", "p.bkinema", "/Users/a/media/clip.mov"},
        {"p.bkinema", "p.bkinema", "media/clip.mov"},
        {"/Users/caf\xe9/\xff.bkinema", "\xef\xbf\xbd.bkinema", "/Users/caf\xef\xbf\xbd/media/clip.mov"},
        {"/Users/a/", "Untitled", "/Users/a/media/clip.mov"},
        {"", "Untitled", "media/clip.mov"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto opened = read_project(package, c.path);
        ASSERT_THAT(opened, Succeeded());
        EXPECT_EQ(opened->name, c.name);
        EXPECT_EQ(opened->loaded.project.assets[1].path, c.clip);
        EXPECT_EQ(opened->loaded.project.assets[2].path, "/Volumes/x/clip.mov");
    }
}

TEST_F(PackageReader, OpensAPackageThatTheZipProgramWrote) {
    // The archive is made by an external program, so without it the test is skipped and does not
    // fail.
    SKIP_WITHOUT("zip");
    const fs::path dir = folder_ / "files";
    fs::create_directories(dir / "notes");
    // The mimetype goes in by a zip call of its own with -0, because it has to be the first entry
    // and stored unpacked. A second call then adds the rest to the same archive.
    write_file(dir / "mimetype", bytes_of(kPackageMimetype));
    write_file(dir / "manifest.json",
               bytes_of(R"({"format": "kinema", "version": 1, "min_reader": 1, "app_version": "1.0",
                            "created": 1, "modified": 2, "parts": {"a": {"size": 1}}})"));
    write_file(dir / "document.json", bytes_of(R"({"project": {"comps": []}})"));
    fs::create_directory(dir / "parts");
    write_file(dir / "parts" / "a.json", bytes_of("[1, 2]"));
    write_file(dir / "notes" / "readme.txt", bytes_of("hello"));
    // The folders "parts/" and "notes/" become entries of their own.
    const ProgramResult made = run("cd " + quoted(dir) + " && zip -q -X -0 p.bkinema mimetype && " +
                                   "zip -q -X -r p.bkinema manifest.json document.json parts notes");
    ASSERT_EQ(made.status, 0) << made.output;
    auto opened = read_project(dir / "p.bkinema");
    ASSERT_THAT(opened, Succeeded());
    // The manifest gives part a a size of 1 while its file holds 6 bytes, and the package opens
    // all the same.
    EXPECT_EQ(opened->kept.parts.at("a"), platform::json::parse("[1, 2]").value());
    EXPECT_EQ(opened->kept.others.at("notes/readme.txt"), bytes_of("hello"));
    EXPECT_EQ(opened->kept.created, 1);
}

TEST_F(PackageReader, RefusesBrokenPackagesWithTheTextOfTheRule) {
    const std::string picture = chunk_name(sample_picture_id());
    const std::string picture_entry = "chunks/" + picture + ".bin";
    std::string png_entry;
    // The name of the png chunk carries an id that depends on its content, so the entry is found
    // by its folder and ending.
    for (const EntrySpec& e : sample_entries()) {
        if (e.name.ends_with(".png") && e.name.starts_with("chunks/")) png_entry = e.name;
    }
    // The 7 characters of the folder come first, then the 64 characters of the id.
    const std::string png_id = png_entry.substr(7, 64);
    // change works on the entries before the archive is made, patch on the finished bytes. A bit
    // flipped by change gets a matching CRC-32, so the chunk row gets as far as the check of the
    // id against the content; a bit flipped by patch is caught by the CRC-32.
    struct Row {
        const char* what;
        std::function<void(std::vector<EntrySpec>&)> change;
        std::function<void(Bytes&)> patch;
        std::string error;
    };
    const auto unchanged = [](std::vector<EntrySpec>&) {};
    const auto unpatched = [](Bytes&) {};
    // The thumbnail holds 6 bytes, so claims of 7 and 5 are each one off. The shift binds before
    // the bitwise or, so 64 << 20 | 1 is 67108865, one byte over 64 MiB. The ratio in a message
    // drops its remainder: 2147483648 over 300 packed bytes reads 7158278 to 1.
    const Row rows[] = {
        {"a deflated mimetype", [](auto& e) { e[0].method = EntryMethod::Deflate; }, unpatched, "not a project file"},
        {"the manifest first", [](auto& e) { std::swap(e[0], e[1]); }, unpatched, "not a project file"},
        {"an entry twice", [](auto& e) { e.push_back(e.back()); }, unpatched, "damaged: notes/readme.txt twice"},
        {"a folder twice",
         [](auto& e) {
             // A folder entry holds no data, yet its name may not appear twice either.
             e.push_back({"notes/", EntryMethod::Stored, {}});
             e.push_back({"notes/", EntryMethod::Stored, {}});
         },
         unpatched, "damaged: notes/ twice"},
        {"a name that breaks the rules",
         [](auto& e) {
             e.push_back({"a:b", EntryMethod::Stored, {}});
         },
         unpatched, "damaged: entry name a:b"},
        {"a bad CRC-32", unchanged, [](Bytes& f) { f[data_of(f, "thumbnail.png")] ^= 1; },
         "damaged: thumbnail.png: the entry's CRC-32 does not match its content"},
        {"a claim one byte over", unchanged, [](Bytes& f) { claim_size(f, "thumbnail.png", 7); },
         "damaged: thumbnail.png is not the size it claims"},
        {"a claim one byte under", unchanged, [](Bytes& f) { claim_size(f, "thumbnail.png", 5); },
         "damaged: thumbnail.png is not the size it claims"},
        {"an other entry over its limit", unchanged,
         [](Bytes& f) { claim_size(f, "notes/readme.txt", std::uint64_t{64} << 20 | 1); },
         "over a limit: notes/readme.txt unpacks to 67108865 bytes"},
        // 2 GiB passes the limit of a chunk and meets the ratio rule; one byte more does not.
        {"a chunk at its limit", unchanged, [&](Bytes& f) { claim_size(f, png_entry, std::uint64_t{2} << 30); },
         "over a limit: " + png_entry + " is packed 7158278 to 1"},
        {"a chunk over its limit", unchanged, [&](Bytes& f) { claim_size(f, png_entry, (std::uint64_t{2} << 30) + 1); },
         "over a limit: " + png_entry + " unpacks to 2147483649 bytes"},
        {"a chunk whose bytes changed", [&](auto& e) { entry_named(e, png_entry).bytes[0] ^= 1; }, unpatched,
         "damaged: chunk " + png_id + " does not match its content"},
        {"a missing part", [](auto& e) { std::erase_if(e, [](auto& x) { return x.name == "parts/a.json"; }); },
         unpatched, "damaged: part a is missing"},
    };
    const std::vector<EntrySpec> sample = sample_entries();
    // The untouched sample has to open first, or the refusals below could come from something
    // other than the row's change.
    ASSERT_THAT(read_bytes(archive_of(sample)), Succeeded());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row starts from the untouched list, so changes do not add up.
        std::vector<EntrySpec> entries = sample;
        r.change(entries);
        Bytes file = archive_of(entries);
        r.patch(file);
        EXPECT_THAT(read_bytes(file), FailsWith(r.error));
    }
}

TEST_F(PackageReader, ChecksTheRatioOfEntriesAboveOneMebibyte) {
    // The ratio counts only above 1048576 bytes, so exactly that size passes even from 0 packed
    // bytes. Whole-number division decides the rest: 1048577 over 1048 is 1000 and allowed, over
    // 1047 it is 1001 and refused. A packed size of 0 is reckoned as 1, which gives 1048577 to 1
    // and avoids a division by zero.
    const struct {
        std::uint64_t size;
        std::uint64_t packed;
        const char* error;
    } cases[] = {
        {1048576, 0, nullptr},
        {1048577, 1048, nullptr},
        {1048577, 1047, "over a limit: e is packed 1001 to 1"},
        {1048577, 0, "over a limit: e is packed 1048577 to 1"},
    };
    for (const auto& c : cases) {
        const auto checked = check_packing("e", zip::EntryInfo{"e", EntryMethod::Zstd, c.size, c.packed, false}, 1000);
        if (c.error) {
            EXPECT_THAT(checked, FailsWith(c.error)) << c.size << " " << c.packed;
        } else {
            EXPECT_THAT(checked, Succeeded()) << c.size << " " << c.packed;
        }
    }
}

// A central directory of `count` empty entries after the stored mimetype, written as it is
// cheapest: each entry's data is empty.
Bytes many_entries(std::size_t count) {
    // count includes the mimetype, so the loop starts at 1 and adds count - 1 entries.
    std::vector<EntrySpec> entries{{"mimetype", EntryMethod::Stored, bytes_of(kPackageMimetype)}};
    for (std::size_t i = 1; i < count; ++i) entries.push_back({"e/" + std::to_string(i), EntryMethod::Stored, {}});
    const platform::PrivateFolder folder = test_folder();
    EXPECT_THAT(write_archive(folder / "many.zip", entries), Succeeded());
    return read_file(folder / "many.zip");
}

TEST_F(PackageReader, CountsTheEntriesFirst) {
    // 200000 entries are the most allowed. The complaint about the manifest shows that reading got
    // past the count, while one entry more is refused with the count itself.
    const Bytes at_limit = many_entries(200000);
    // The count passes; the package has no manifest.
    EXPECT_THAT(read_bytes(at_limit), FailsWith("damaged: no manifest"));
    // Reading the thumbnail needs no manifest and accepts a package that has no thumbnail, so the
    // same bytes succeed here.
    EXPECT_THAT(read_package_thumbnail(at_limit, kPackageLimits), Succeeded());
    const Bytes over = many_entries(200001);
    EXPECT_THAT(read_bytes(over), FailsWith("over a limit: 200001 entries"));
    EXPECT_THAT(read_package_thumbnail(over, kPackageLimits), FailsWith("over a limit: 200001 entries"));
    // An archive without entries is within the limit and fails for want of a mimetype.
    EXPECT_THAT(read_bytes(archive_of({})), FailsWith("not a project file"));
}

TEST_F(PackageReader, ShowsEachFailureAsOneOfFiveKindsAndLogsTheDamagedOnes) {
    using Kind = OpenError::Kind;
    // Lets the caller edit the manifest as JSON and archives the result. bytes refers into
    // entries, so the assignment to it is what changes the package.
    const auto with_manifest = [this](const std::function<void(Value&)>& change) {
        std::vector<EntrySpec> entries = sample_entries();
        Bytes& bytes = entries[1].bytes;
        Value manifest = platform::json::parse(text_of(bytes)).value();
        change(manifest);
        bytes = bytes_of(platform::json::dump(manifest));
        return archive_of(entries);
    };
    // Replaces the document and leaves the manifest and the other entries alone, so the package
    // itself still holds and the failure comes from the checks on the project.
    const auto with_document = [this](const std::string& project) {
        std::vector<EntrySpec> entries = sample_entries();
        entries[2].bytes = bytes_of(R"({"project": )" + project + "}");
        return archive_of(entries);
    };
    const auto with_mimetype = [this](const std::string& mimetype) {
        std::vector<EntrySpec> entries = sample_entries();
        entries[0].bytes = bytes_of(mimetype);
        return archive_of(entries);
    };
    Bytes over_limit = archive_of(sample_entries());
    claim_size(over_limit, "notes/readme.txt", std::uint64_t{64} << 20 | 1);
    // The first text begins the log line for a package that is refused as such, the second for a
    // project whose content fails its checks. The rows for another application, a newer format and
    // an entry over its limit expect no line, while a project over a limit expects one although
    // its kind is TooLarge as well.
    const std::string refused = "a project was refused: ";
    const std::string apart = "a project does not hold together: ";
    const struct {
        const char* what;
        Bytes package;
        OpenError error;
        std::vector<std::string> log;
    } cases[] = {
        {"not an archive", bytes_of("plain text"), {Kind::Damaged, {}}, {refused + "not a project file"}},
        {"no entries", archive_of({}), {Kind::Damaged, {}}, {refused + "not a project file"}},
        {"another kind word", with_mimetype("application/x-vantra-other+zip"), {Kind::OtherApp, {}}, {}},
        {"a newer format",
         with_manifest([](Value& m) { m["version"] = 2, m["min_reader"] = 2; }),
         {Kind::Newer, {}},
         {}},
        {"an entry over its limit", over_limit, {Kind::TooLarge, {}}, {}},
        {"a project over a limit",
         with_document(R"({"comps": [{"id": 1, "width": 99999, "height": 9,
            "rate": [30, 1], "duration": 1}]})"),
         {Kind::TooLarge, {}},
         {apart + "the project is too large: a composition is too large"}},
        {"a project that misses a chunk",
         with_document(R"({"assets": [{"id": 1, "embedded": {"chunk": ")" + std::string(64, 'a') + R"("}}]})"),
         {Kind::Damaged, {}},
         {apart + "the project is invalid: an embedded picture is missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = folder_ / "case.bkinema";
        // Each case goes through a file on disk, so opening the file is covered along with reading
        // the package.
        write_file(path, c.package);
        auto opened = read_project(path);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error(), c.error);
        std::vector<std::string> logged;
        // take() also empties the log, so each case sees just its own lines.
        for (const LogLine& line : CapturedLog::instance().take()) {
            EXPECT_EQ(line.level, platform::log::Level::Info);
            EXPECT_EQ(line.target, "kinema_app::document");
            logged.push_back(line.message);
        }
        EXPECT_EQ(logged, c.log);
    }
    // A FIFO where a package was is refused at once instead of waiting for a writer.
    const fs::path fifo = folder_ / "fifo.bkinema";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto piped = read_project(fifo);
    ASSERT_FALSE(piped);
    EXPECT_EQ(piped.error(), (OpenError{Kind::Damaged, {}}));
    // The FIFO is treated as damaged and leaves one line, as the damaged cases above do. The
    // missing file below is Unreadable instead: it carries the system's text and leaves no line.
    EXPECT_EQ(CapturedLog::instance().take().size(), 1u);

    auto missing = read_project(folder_ / "missing.bkinema");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), (OpenError{Kind::Unreadable, "No such file or directory"}));
    EXPECT_THAT(CapturedLog::instance().take(), IsEmpty());
}

// A thumbnail without the manifest's key is read (counted toward the limits) and dropped.
TEST_F(PackageReader, DropsAThumbnailTheManifestDoesNotName) {
    std::vector<EntrySpec> entries = sample_entries();
    Value manifest = platform::json::parse(text_of(entries[1].bytes)).value();
    // Takes over every member but the thumbnail key, in the same order. The thumbnail's entry
    // stays in the archive.
    platform::json::Value without = Value::object();
    for (const auto& [key, value] : platform::json::members(manifest)) {
        if (key != "thumbnail") without[key] = value;
    }
    entries[1].bytes = bytes_of(platform::json::dump(without));
    Bytes file = archive_of(entries);
    auto checked = read_bytes(file);
    ASSERT_THAT(checked, Succeeded());
    EXPECT_FALSE(checked->thumbnail);
    // With a false claim the same package is refused, which shows that the unnamed thumbnail is
    // still unpacked and checked.
    claim_size(file, "thumbnail.png", 7);
    EXPECT_THAT(read_bytes(file), FailsWith("damaged: thumbnail.png is not the size it claims"));
}

// A save of an opened package writes back what it kept byte for byte, and a save of that
// package gives the same package again.
TEST_F(PackageReader, ASaveOfAnOpenedPackageKeepsWhatThePackageHeld) {
    const fs::path first = folder_ / "first.bkinema";
    const fs::path second = folder_ / "second.bkinema";
    const fs::path third = folder_ / "third.bkinema";
    ASSERT_THAT(write_project(first, sample_contents(), false), Succeeded());
    // Opens and saves twice: the first package gives the second and the second gives the third.
    // Comparing the last two shows that a save is stable, and comparing with the first shows what
    // was carried over.
    for (const auto& [from, to] : {std::pair{first, second}, std::pair{second, third}}) {
        auto opened = read_project(from);
        ASSERT_THAT(opened, Succeeded());
        auto contents = contents_to_save(opened->loaded, opened->kept);
        ASSERT_THAT(contents, Succeeded());
        ASSERT_THAT(write_project(to, *contents, false), Succeeded());
    }
    std::vector<EntrySpec> a = archive_entries(first);
    const std::vector<EntrySpec> b = archive_entries(second);
    const std::vector<EntrySpec> c = archive_entries(third);
    const auto names = [](const std::vector<EntrySpec>& entries) {
        std::vector<std::string> out;
        for (const EntrySpec& e : entries) out.push_back(e.name);
        return out;
    };
    // The png chunk, which no file of the project uses, is not saved again.
    std::vector<std::string> kept_names = names(a);
    std::erase_if(kept_names, [](const std::string& n) { return n.starts_with("chunks/") && n.ends_with(".png"); });
    EXPECT_EQ(names(b), kept_names);
    EXPECT_EQ(names(c), kept_names);
    // The name lists of the second and third package are expected to be equal, so one index serves
    // both.
    for (std::size_t i = 0; i < b.size(); ++i) {
        SCOPED_TRACE(b[i].name);
        // The manifest is compared key by key below, since just some of its keys are expected to
        // stay equal.
        if (b[i].name == "manifest.json") continue;
        EXPECT_TRUE(b[i].bytes == c[i].bytes);
        // The document is compared between the two saves alone: the first package holds the
        // sample's own text for it, not one made from an opened project.
        if (b[i].name != "document.json") {
            EXPECT_TRUE(b[i].bytes == entry_named(a, b[i].name).bytes);
        }
    }
    Value before = platform::json::parse(text_of(a[1].bytes)).value();
    Value after = platform::json::parse(text_of(c[1].bytes)).value();
    // modified and app_version are not among these keys. The chunks are compared through the
    // record of the picture that is in use, because the png chunk is gone from the later packages.
    for (const char* key : {"created", "parts", "thumbnail", "zeta", "alpha"})
        EXPECT_EQ(after[key], before[key]) << key;
    EXPECT_EQ(after["chunks"][chunk_name(sample_picture_id())], before["chunks"][chunk_name(sample_picture_id())]);
}

// A package of a newer format that this version may read is saved again with its versions.
TEST_F(PackageReader, ASaveOfANewerPackageKeepsItsVersions) {
    PackageContents contents = sample_contents();
    // Version 7 readable from 1 is a newer format that a reader of format 1 may open. If its
    // numbers were not carried over, a save would label the package with a different version than
    // its content came with.
    contents.prior_version_known = true;
    contents.prior_version = 7;
    contents.prior_min_reader = 1;
    const fs::path path = folder_ / "newer.bkinema";
    ASSERT_THAT(write_project(path, contents, false), Succeeded());
    auto opened = read_project(path);
    ASSERT_THAT(opened, Succeeded());
    auto again = contents_to_save(opened->loaded, opened->kept);
    ASSERT_THAT(again, Succeeded());
    // Written over the package it was read from; the contents to save are already in memory at
    // this point.
    ASSERT_THAT(write_project(path, *again, false), Succeeded());
    const Value manifest = platform::json::parse(text_of(archive_entries(path)[1].bytes)).value();
    EXPECT_EQ(manifest["version"], Value(7));
    EXPECT_EQ(manifest["min_reader"], Value(1));
    EXPECT_EQ(manifest["zeta"], Value(1));
}

TEST_F(PackageReader, ReadsOnlyTheThumbnailOfAnyPackageOfTheFamily) {
    const std::vector<EntrySpec> sample = sample_entries();
    const Bytes thumbnail = sample_contents().thumbnail.value();
    struct Row {
        const char* what;
        std::function<void(std::vector<EntrySpec>&)> change;
        std::function<void(Bytes&)> patch;
        std::optional<Bytes> thumbnail;
        const char* error;
    };
    const auto unchanged = [](std::vector<EntrySpec>&) {};
    const auto unpatched = [](Bytes&) {};
    // A full open asks for more than this. Here a mimetype of another application is accepted if
    // it has the family's shape, even with the manifest erased. The mimetype must still be stored
    // unpacked, and the thumbnail must keep to its limit and its claimed size; (16 << 20) + 1 is
    // 16777217, one byte over 16 MiB.
    const Row rows[] = {
        {"a package of ours", unchanged, unpatched, thumbnail, nullptr},
        {"no thumbnail", [](auto& e) { std::erase_if(e, [](auto& x) { return x.name == "thumbnail.png"; }); },
         unpatched, std::nullopt, nullptr},
        {"another kind word, no manifest",
         [](auto& e) {
             e[0].bytes = bytes_of("application/x-vantra-other+zip");
             e.erase(e.begin() + 1);
         },
         unpatched, thumbnail, nullptr},
        {"a mimetype of 129 bytes", [](auto& e) { e[0].bytes.resize(129, 'x'); }, unpatched, std::nullopt,
         "not a project file"},
        {"a mimetype of the wrong shape", [](auto& e) { e[0].bytes = bytes_of("application/zip"); }, unpatched,
         std::nullopt, "not a project file"},
        {"a deflated mimetype", [](auto& e) { e[0].method = EntryMethod::Deflate; }, unpatched, std::nullopt,
         "not a project file"},
        {"a thumbnail over its limit", unchanged, [](Bytes& f) { claim_size(f, "thumbnail.png", (16 << 20) + 1); },
         std::nullopt, "over a limit: thumbnail.png unpacks to 16777217 bytes"},
        {"a thumbnail that lies about its size", unchanged, [](Bytes& f) { claim_size(f, "thumbnail.png", 5); },
         std::nullopt, "damaged: thumbnail.png is not the size it claims"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<EntrySpec> entries = sample;
        r.change(entries);
        Bytes file = archive_of(entries);
        r.patch(file);
        const auto read = read_package_thumbnail(file, kPackageLimits);
        if (r.error) {
            EXPECT_THAT(read, FailsWith(r.error));
        } else {
            ASSERT_THAT(read, Succeeded());
            // A package without a thumbnail is a successful read of an empty optional, not an
            // error.
            EXPECT_EQ(*read, r.thumbnail);
        }
    }
    // These calls pass a path instead of bytes: a missing file gives the system's text, and a
    // package on disk reads as its bytes do.
    EXPECT_THAT(read_package_thumbnail(folder_ / "missing.bkinema", kPackageLimits),
                FailsWith("No such file or directory"));
    write_file(folder_ / "t.bkinema", archive_of(sample));
    EXPECT_THAT(read_package_thumbnail(folder_ / "t.bkinema", kPackageLimits), Succeeded());
}

}  // namespace
