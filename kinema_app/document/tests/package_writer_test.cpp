/*
 * Saves sample contents through `write_project` and `write_project_at` and checks what ends up on
 * disk: the order and methods of the entries, the manifest, the bytes of repeated saves, and the
 * names in the folder after a success or a failure. The tests share a fixture that supplies a
 * folder and a target path inside it, made anew for each test. Archives are read back with
 * `archive_entries`; two tests also run command line programs and skip when these cannot be used.
 */
#include "document/package_writer.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/json_bytes.hpp"
#include "document/package_format.hpp"
#include "document/written_manifest.hpp"
#include "expected_matchers.hpp"
#include "package_test_support.hpp"
#include "platform/json.hpp"
#include "platform/private_folder.hpp"
#include "platform/scope_guard.hpp"

namespace {

namespace fs = std::filesystem;
using namespace document;
using namespace document::test_support;
using namespace document::zip::test_support;
using platform::json::Value;
using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PackageWriter : public ::testing::Test {
protected:
    // Sorted because directory_iterator gives no fixed order. Comparing the whole list also
    // reveals a temporary file that a save left behind.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_.path())) found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("package-writer").value();
    // Must stay below `folder_`: members are initialised in the order of declaration, and this
    // path is built from the folder.
    const fs::path target_ = folder_ / "Intro.bkinema";
};

TEST_F(PackageWriter, WritesTheEntriesInTheirOrderWithTheirMethods) {
    const PackageContents contents = sample_contents();
    ASSERT_THAT(write_project(target_, contents, false), Succeeded());
    const std::vector<EntrySpec> entries = archive_entries(target_);

    std::vector<std::pair<std::string, EntryMethod>> expected = {
        {"mimetype", EntryMethod::Stored},       {"manifest.json", EntryMethod::Deflate},
        {"document.json", EntryMethod::Deflate}, {"parts/a.json", EntryMethod::Deflate},
        {"parts/b.json", EntryMethod::Deflate},
    };
    // Chunks are expected in the iteration order of `contents.chunks`, so the digests decide which
    // comes first and no place is hard-coded.
    for (const auto& [id, chunk] : contents.chunks) {
        expected.emplace_back(chunk_entry_name(id, chunk.kind),
                              chunk.kind == "png" ? EntryMethod::Stored : EntryMethod::Zstd);
    }
    // Of the six other entries in the sample only these two come back. They are in byte order: 'N'
    // (0x4E) sorts before 'n' (0x6E).
    expected.insert(expected.end(), {{"thumbnail.png", EntryMethod::Stored},
                                     {"Notes.TXT", EntryMethod::Deflate},
                                     {"notes/readme.txt", EntryMethod::Deflate}});
    std::vector<std::pair<std::string, EntryMethod>> written;
    for (const EntrySpec& e : entries) written.emplace_back(e.name, e.method);
    EXPECT_EQ(written, expected);
    // The EXPECT_EQ above lets the test go on after a mismatch; this one stops it before the fixed
    // indexes below, up to 9, could run past the end.
    ASSERT_EQ(entries.size(), expected.size());

    EXPECT_EQ(text_of(entries[0].bytes), "application/x-vantra-kinema+zip");
    EXPECT_EQ(text_of(entries[2].bytes), *value_to_json_bytes(contents.document));
    EXPECT_EQ(text_of(entries[3].bytes), R"("text")");
    // Key z stays ahead of a, so members keep the order they were parsed in, while the blanks of
    // the source text are gone.
    EXPECT_EQ(text_of(entries[4].bytes), R"({"z":1,"a":[true,null]})");
    auto chunk = contents.chunks.begin();
    EXPECT_EQ(entries[5].bytes, *chunk->second.bytes);
    EXPECT_EQ(entries[6].bytes, *(++chunk)->second.bytes);
    EXPECT_EQ(entries[7].bytes, *contents.thumbnail);
    EXPECT_EQ(text_of(entries[8].bytes), "upper case");
    EXPECT_EQ(text_of(entries[9].bytes), "read me");

    auto manifest = platform::json::parse(text_of(entries[1].bytes));
    ASSERT_THAT(manifest, Succeeded());
    EXPECT_EQ((*manifest)["thumbnail"], Value("thumbnail.png"));
    // The size is measured anew: `"text"` with its quotes is 6 bytes, while the prior info said 0.
    // The key `note` is carried over from that info.
    EXPECT_EQ((*manifest)["parts"]["a"], platform::json::parse(R"({"size": 6, "note": "kept"})").value());
    EXPECT_EQ((*manifest)["zeta"], Value(1));
}

// Without compressed chunks the package is one that Info-ZIP tests whole; every entry
// shows the fixed date, mode and origin.
TEST_F(PackageWriter, WritesPackagesThatUnzipTestsWithTheFixedOptions) {
    PackageContents contents = sample_contents();
    // Leaves only the "png" chunk. The document still names the removed picture, and the save is
    // expected to succeed all the same.
    std::erase_if(contents.chunks, [](const auto& chunk) { return chunk.second.kind != "png"; });
    ASSERT_THAT(write_project(target_, contents, false), Succeeded());

    // Comes after the save, so the save itself is checked even where unzip is not installed.
    SKIP_WITHOUT("unzip");
    const ProgramResult test = run("unzip -t " + quoted(target_));
    EXPECT_EQ(test.status, 0) << test.output;
    EXPECT_THAT(test.output, HasSubstr("No errors detected in compressed data"));
    std::string names;
    for (const EntrySpec& e : archive_entries(target_)) names += e.name + "\n";
    EXPECT_EQ(run("zipinfo -1 " + quoted(target_)).output, names);
    const std::vector<std::string> shown = zipinfo_entries(target_);
    ASSERT_EQ(shown.size(), 9u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        // With one chunk left there are nine entries: mimetype 0, manifest 1, document 2, parts 3
        // and 4, chunk 5, thumbnail 6, others 7 and 8. A change to the sample contents shifts
        // these indexes.
        const bool stored = i == 0 || i == 5 || i == 6;
        EXPECT_THAT(shown[i], HasSubstr(stored ? "compression method: none (stored)" : "compression method: deflated"));
        EXPECT_THAT(shown[i], HasSubstr("file last modified on (DOS date/time): 1980 Jan 1 00:00:00\n"));
        EXPECT_THAT(shown[i], HasSubstr("Unix file attributes (100644 octal): -rw-r--r--"));
        EXPECT_THAT(shown[i], HasSubstr("file system or operating system of origin: Unix"));
    }
}

TEST_F(PackageWriter, TwoSavesOfTheSameContentsDifferOnlyInTheTimeOfTheSave) {
    const PackageContents contents = sample_contents();
    const fs::path second = folder_ / "Second.bkinema";
    // No time is passed to `write_project`, so clock readings before and after the two saves bound
    // the `modified` value that either may write.
    const std::int64_t before = save_time(std::chrono::system_clock::now());
    ASSERT_THAT(write_project(target_, contents, false), Succeeded());
    ASSERT_THAT(write_project(second, contents, false), Succeeded());
    const std::int64_t after = save_time(std::chrono::system_clock::now());

    std::vector<EntrySpec> a = archive_entries(target_);
    std::vector<EntrySpec> b = archive_entries(second);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != "manifest.json") {
            EXPECT_TRUE(a[i].bytes == b[i].bytes) << a[i].name;
            continue;
        }
        auto first_manifest = platform::json::parse(text_of(a[i].bytes));
        auto second_manifest = platform::json::parse(text_of(b[i].bytes));
        ASSERT_THAT(first_manifest, Succeeded());
        ASSERT_THAT(second_manifest, Succeeded());
        // Each `modified` is checked against the bounds and then set to 0, so two saves that
        // straddle a clock tick, say 100 and 101, still compare equal in the rest.
        for (Value* m : {&*first_manifest, &*second_manifest}) {
            const std::int64_t modified = (*m)["modified"].get<std::int64_t>();
            EXPECT_GE(modified, before);
            EXPECT_LE(modified, after);
            (*m)["modified"] = 0;
        }
        EXPECT_EQ(*first_manifest, *second_manifest);
    }
}

TEST_F(PackageWriter, AStampedSaveWritesItsTimeAndTheSameBytesEachTime) {
    PackageContents contents = sample_contents();
    // With `created` empty the time of the save is expected in its place, hence 1700000000 for
    // both fields below and not the sample's 1600000000.
    contents.created.reset();
    const fs::path second = folder_ / "Second.bkinema";
    ASSERT_THAT(write_project_at(target_, contents, 1700000000, "1.1.7"), Succeeded());
    ASSERT_THAT(write_project_at(second, contents, 1700000000, "1.1.7"), Succeeded());

    auto whole_file = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(whole_file(target_), whole_file(second));
    const std::vector<EntrySpec> entries = archive_entries(target_);
    ASSERT_GE(entries.size(), 2u);
    auto manifest = platform::json::parse(text_of(entries[1].bytes));
    ASSERT_THAT(manifest, Succeeded());
    EXPECT_EQ((*manifest)["created"].get<std::int64_t>(), 1700000000);
    EXPECT_EQ((*manifest)["modified"].get<std::int64_t>(), 1700000000);
    EXPECT_EQ((*manifest)["app_version"].get<std::string>(), "1.1.7");
}

TEST_F(PackageWriter, ABadPartNameFailsTheSaveAndLeavesTheTargetAlone) {
    zip::test_support::write_file(target_, bytes_of("old"));
    // Upper case is refused in a part name, though `Notes.TXT` passes as another entry. For the
    // empty name the expected message ends in the blank after "name".
    for (const char* name : {"A", "a b", ""}) {
        PackageContents contents = sample_contents();
        contents.parts[name] = Value(1);
        EXPECT_THAT(write_project(target_, contents, true), FailsWith(std::string("damaged: bad part name ") + name));
        EXPECT_EQ(read_file(target_), bytes_of("old"));
        // A backup was asked for, yet a failed save may leave neither a backup nor a temporary
        // file.
        EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bkinema"}));
    }
}

TEST_F(PackageWriter, AFolderInPlaceOfTheTargetIsRefused) {
    fs::create_directory(target_);
    EXPECT_THAT(write_project(target_, sample_contents(), false), FailsWith("the target is a folder"));
}

TEST_F(PackageWriter, KeepsThePreviousFileAsTheBackupWhenAsked) {
    const fs::path backup = folder_ / "Intro.bak.bkinema";
    // Nothing is at the target yet, so asking for a backup yields none.
    ASSERT_THAT(write_project(target_, sample_contents(), true), Succeeded());
    EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bkinema"}));

    PackageContents changed = sample_contents();
    // The extra part makes this file differ from the next save whatever the clock says; the
    // EXPECT_NE below relies on that.
    changed.parts["new"] = Value(2);
    ASSERT_THAT(write_project(target_, changed, false), Succeeded());
    EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bkinema"}));

    const Bytes second = read_file(target_);
    ASSERT_THAT(write_project(target_, sample_contents(), true), Succeeded());
    EXPECT_EQ(read_file(backup), second);
    EXPECT_NE(read_file(target_), second);
    EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bak.bkinema", "Intro.bkinema"}));
}

// An immutable target cannot be replaced, so the final rename fails (the backup, which may
// not link to such a file, is then a copy): the target still holds the old file.
TEST_F(PackageWriter, AFailedFinalRenameLeavesTheOldFileAtTheTargetAndTheBackup) {
    zip::test_support::write_file(target_, bytes_of("old"));
    if (run("chattr +i " + quoted(target_)).status != 0) GTEST_SKIP() << "the file system has no immutable files";
    // Runs when the test body ends, early returns included, and before the fixture destroys
    // `folder_`: an immutable file cannot be deleted, so the folder could not be emptied.
    const platform::ScopeGuard mutable_again([&] { (void)run("chattr -i " + quoted(target_)); });
    EXPECT_THAT(write_project(target_, sample_contents(), true), FailsWith("Operation not permitted"));
    EXPECT_EQ(read_file(target_), bytes_of("old"));
    EXPECT_EQ(read_file(folder_ / "Intro.bak.bkinema"), bytes_of("old"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Intro.bak.bkinema", "Intro.bkinema"}));
}

}  // namespace
