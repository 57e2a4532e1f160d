/*
 * Fills a throwaway session folder with notes, journals and files, then checks what
 * list_recovery_entries reports and what discard_recovery deletes. An entry pairs a note such as
 * 3.json with a companion, either the folder 3.journal or the file 3.pdf; info.json with
 * document.pdf forms a fixed pair. make() lays out the items and stamps the folder times, and
 * describe() turns each entry into one line so that whole listings compare as strings. The system
 * decides the order within a group, so tests sort before comparing or refer to entries by the
 * position they came back in.
 */
#include "shell/recovery.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "shell/small_file.hpp"

namespace shell::recovery {
namespace {

namespace fs = std::filesystem;
using platform::testing::text_of;
using Lines = std::vector<std::string>;

// A note that reads without trouble; its part of a described line is "A|/p/a.bkinema|5".
constexpr const char* kNote = R"({"name": "A", "original": "/p/a.bkinema", "saved_at": 5})";
// Far from the 5 in kNote, so a listed time shows whether it came from the note or from the
// journal folder.
constexpr std::int64_t kFolderTime = 1600000000;

// A file with its text, or a folder when the name ends in "/".
struct Item {
    std::string name;
    // Ignored for folders.
    std::string text;
};

// Sets access and modification time alike; negative seconds mean a time before 1970. A failed
// ASSERT ends only this helper, and its caller carries on.
void set_modified(const fs::path& path, std::int64_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Makes the items in `dir`, then gives every folder made the modification time `seconds`.
void make(const fs::path& dir, const std::vector<Item>& items, std::int64_t seconds = kFolderTime) {
    std::vector<fs::path> folders;
    for (const Item& item : items) {
        if (item.name.ends_with('/')) {
            fs::create_directories(dir / item.name);
            folders.push_back(dir / item.name);
        } else {
            ASSERT_TRUE(write_small_file(dir / item.name, item.text));
        }
    }
    // Stamping waits until all items exist, because creating something inside a folder renews that
    // folder's modification time and would undo an earlier stamp.
    for (const fs::path& folder : folders) set_modified(folder, seconds);
}

// "note companion name|original|saved_at", the paths by their names.
std::string describe(const RecoveryEntry& e) {
    // A missing original prints as "-". A journal without a readable note has an empty name as
    // well, so it reads "8.json 8.journal |-|1600000000".
    return e.note.filename().native() + " " + e.companion.filename().native() + " " + e.info.name + "|" +
           (e.info.original ? e.info.original->native() : "-") + "|" + std::to_string(e.info.saved_at);
}

Lines described(const std::vector<RecoveryEntry>& entries) {
    Lines out;
    for (const RecoveryEntry& e : entries) out.push_back(describe(e));
    return out;
}

// dir() is only a path here and each test creates it as needed: one test wants it missing and then
// a plain file in its place, and discarding the last entry deletes it while folder_ stays.
class RecoveryFolder : public ::testing::Test {
protected:
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("recovery").value();
    fs::path dir() const { return folder_.path() / "session"; }
};

// An id must fit 32 unsigned bits: 4294967295.json is listed and 4294967296.json is not. A leading
// plus and leading zeros are accepted, yet a note and its companion must share the same spelling,
// as 003.json and 003.journal do. A note without a companion of the right kind is not listed: a
// journal must be a folder and a pdf must be a file.
TEST_F(RecoveryFolder, ListsNotesWithTheirCompanions) {
    struct Case {
        const char* what;
        std::vector<Item> items;
        Lines expected;
        bool file_beside_each_note = false;  // N.pdf, so that only the note decides
        // Becomes the listed saved_at where a journal has no readable note: 1600000000 appears as
        // it is, while -100 is raised to 0.
        std::int64_t folder_time = kFolderTime;
    };
    const std::string journal_entry = "3.json 3.journal A|/p/a.bkinema|5";
    // A readable note is an object, or an array of exactly name, original and saved_at. The time
    // must be written as a whole number in the signed 64-bit range: -9223372036854775808 is read,
    // 9223372036854775808 is one too many, and 1e3 is refused despite its whole value. A repeated
    // key or text after the end refuses the note, while unknown keys and surrounding white space
    // do not. The original may be null or absent, the name and the time may not.
    const Case cases[] = {
        {"a note beside its journal", {{"3.json", kNote}, {"3.journal/", ""}}, {journal_entry}},
        {"a note alone", {{"3.json", kNote}}, {}},
        {"a note beside a file", {{"3.json", kNote}, {"3.pdf", ""}}, {"3.json 3.pdf A|/p/a.bkinema|5"}},
        {"a note beside a folder named as the file", {{"3.json", kNote}, {"3.pdf/", ""}}, {}},
        {"names that are no ids",
         {{"abc.json", kNote},
          {"-3.json", kNote},
          {"4294967296.json", kNote},
          {"+.json", kNote},
          {".json", kNote},
          {"3.json.tmp", kNote},
          {"3.JSON", kNote}},
         {},
         true},
        {"a sign and leading zeros",
         {{"+3.json", kNote},
          {"+3.pdf", ""},
          {"003.json", kNote},
          {"003.journal/", ""},
          {"4294967295.json", kNote},
          {"4294967295.pdf", ""}},
         {"+3.json +3.pdf A|/p/a.bkinema|5", "003.json 003.journal A|/p/a.bkinema|5",
          "4294967295.json 4294967295.pdf A|/p/a.bkinema|5"}},
        {"notes that are refused",
         {{"1.json", R"({"name": "A"})"},
          {"2.json", R"({"name": "A", "saved_at": 1.5})"},
          {"3.json", R"({"name": "A", "name": "B", "saved_at": 1})"},
          {"4.json", R"({"name": "A", "saved_at": 1} x)"},
          {"5.json", R"({"name": "A", "saved_at": 9223372036854775808})"},
          {"6.json", R"(["A", null])"},
          {"7.json", R"(["A", null, 1, 2])"},
          {"8.json", R"({"name": 1, "saved_at": 1})"},
          {"9.json", R"({"name": "A", "original": 1, "saved_at": 1})"},
          {"10.json", "{"},
          {"11.json", R"({"name": "A", "saved_at": 1e3})"}},
         {},
         true},
        {"notes that are read",
         {{"1.json", R"( {"extra": [1, {"name": 2}], "saved_at": -9223372036854775808, "name": "B"} )"},
          {"2.json", "[\"C\", \"/q\", 7]\n"},
          {"3.json", R"({"name": "D", "original": null, "saved_at": 0, "saved_at_2": 1})"}},
         {"1.json 1.pdf B|-|-9223372036854775808", "2.json 2.pdf C|/q|7", "3.json 3.pdf D|-|0"},
         true},
        {"the fixed pair", {{"info.json", kNote}, {"document.pdf", ""}}, {"info.json document.pdf A|/p/a.bkinema|5"}},
        {"the fixed pair without its file", {{"info.json", kNote}}, {}},
        {"journals without a readable note",
         {{"8.journal/", ""},
          {"9.json", "{\"name\":"},
          {"9.journal/", ""},
          {"abc.journal/", ""},
          {"10.journal", ""},
          {"11.json/", ""},
          {"11.journal/", ""}},
         {"8.json 8.journal |-|1600000000", "9.json 9.journal |-|1600000000", "11.json 11.journal |-|1600000000"}},
        {"a journal from before 1970", {{"8.journal/", ""}}, {"8.json 8.journal |-|0"}, false, -100},
        {"journals half removed by a crash, one with its note left",
         {{"3.json", kNote}, {".3.journal.removing/", ""}, {".4.journal.removing/", ""}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows use the same folder, and items left from the previous row would be listed
        // again.
        fs::remove_all(dir());
        fs::create_directory(dir());
        make(dir(), c.items, c.folder_time);
        if (c.file_beside_each_note) {
            // Only the last extension is swapped: 3.json gets 3.pdf, and 3.json.tmp gets
            // 3.json.pdf.
            for (const Item& item : c.items) make(dir(), {{fs::path(item.name).replace_extension("pdf"), ""}});
        }
        Lines listed = described(list_recovery_entries(dir()));
        std::sort(listed.begin(), listed.end());
        Lines expected = c.expected;
        // The expected lines are sorted as well, since text order differs from number order:
        // "11.json" sorts before "8.json".
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
    }
}

TEST_F(RecoveryFolder, ListsTheFixedPairThenNotesThenJournalsWithoutNotes) {
    fs::create_directory(dir());
    // The groups are mixed on purpose, so listing the items in the order they were made would not
    // give the expected result.
    make(dir(), {{"5.journal/", ""},
                 {"1.json", kNote},
                 {"1.journal/", ""},
                 {"info.json", kNote},
                 {"document.pdf", ""},
                 {"2.json", kNote},
                 {"2.pdf", ""},
                 {"6.journal/", ""}});
    Lines listed = described(list_recovery_entries(dir()));
    // This must stop the test on a mismatch, as the sorting below reaches into fixed positions.
    ASSERT_EQ(listed.size(), 5u);
    // Within each group the order is the system's listing order.
    std::sort(listed.begin() + 1, listed.begin() + 3);
    // Each group is sorted on its own, positions 1 and 2, then 3 and 4. An entry listed in the
    // wrong group stays there and fails the comparison, and position 0 has to be right unsorted.
    std::sort(listed.begin() + 3, listed.end());
    EXPECT_EQ(listed, (Lines{"info.json document.pdf A|/p/a.bkinema|5", "1.json 1.journal A|/p/a.bkinema|5",
                             "2.json 2.pdf A|/p/a.bkinema|5", "5.json 5.journal |-|1600000000",
                             "6.json 6.journal |-|1600000000"}));
}

TEST_F(RecoveryFolder, ListsNothingInAFolderThatCannotBeRead) {
    // Nothing exists at this path yet; next a plain file takes it, which cannot be listed either.
    EXPECT_TRUE(list_recovery_entries(dir()).empty());
    ASSERT_TRUE(write_small_file(dir(), "a file"));
    EXPECT_TRUE(list_recovery_entries(dir()).empty());
}

TEST_F(RecoveryFolder, DiscardingTheLastEntryRemovesTheFolder) {
    fs::create_directory(dir());
    make(dir(), {{"session.lock", ""},
                 {"stray.txt", "x"},
                 {"3.json", kNote},
                 {"3.journal/", ""},
                 {"4.json", kNote},
                 {"4.pdf", ""}});
    // With a file inside, the journal can only go by a recursive removal.
    make(dir(), {{"3.journal/part", "x"}});
    auto entries = list_recovery_entries(dir());
    ASSERT_EQ(entries.size(), 2u);

    // Either note may come first, so the checks below use the paths held in entries instead of
    // fixed names.
    discard_recovery(entries[0]);
    const auto left = list_recovery_entries(dir());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(describe(left[0]), describe(entries[1]));
    EXPECT_FALSE(fs::exists(entries[0].note));
    EXPECT_FALSE(fs::exists(entries[0].companion));
    EXPECT_TRUE(fs::exists(dir() / "session.lock"));
    // Nothing else is left behind, no hidden name either.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir())) names.push_back(entry.path().filename().native());
    std::vector<std::string> expected{"session.lock", "stray.txt", entries[1].note.filename().native(),
                                      entries[1].companion.filename().native()};
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);

    // With no entry left the whole folder goes, although session.lock and stray.txt are still in
    // it.
    discard_recovery(entries[1]);
    EXPECT_FALSE(fs::exists(dir()));
}

TEST_F(RecoveryFolder, AJournalWithoutANoteIsDiscardedLikeAnyEntry) {
    fs::create_directory(dir());
    // The unreadable note does not hide the journal, and both go with the discarded entry.
    make(dir(), {{"session.lock", ""}, {"9.json", "not json"}, {"9.journal/", ""}});
    const auto entries = list_recovery_entries(dir());
    ASSERT_EQ(entries.size(), 1u);
    discard_recovery(entries[0]);
    EXPECT_FALSE(fs::exists(dir()));
}

TEST_F(RecoveryFolder, DiscardingFollowsNoLink) {
    const platform::PrivateFolder outside = platform::PrivateFolder::create("outside").value();
    // The write creates the parent folders linked and inner too; nothing else here makes them.
    ASSERT_TRUE(write_small_file(outside / "linked/keep.txt", "keep"));
    ASSERT_TRUE(write_small_file(outside / "inner/keep.txt", "keep"));
    fs::create_directory(dir());
    make(dir(), {{"3.json", kNote}, {"4.json", kNote}, {"4.journal/", ""}});
    // Three places for a link: as the companion itself, inside a real journal, and loose in the
    // session folder, where only the removal of the whole folder meets it.
    fs::create_directory_symlink(outside / "linked", dir() / "3.journal");
    fs::create_directory_symlink(outside / "inner", dir() / "4.journal" / "link");
    fs::create_directory_symlink(outside / "inner", dir() / "stray-link");

    auto entries = list_recovery_entries(dir());
    ASSERT_EQ(entries.size(), 2u);
    // Sorting by note puts 3.json first whatever order the system listed.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.note < b.note; });
    ASSERT_EQ(entries[0].companion, dir() / "3.journal");

    discard_recovery(entries[0]);
    // symlink_status looks at the link itself. A plain exists() would follow it and report on the
    // target, which is meant to survive.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir() / "3.journal")));
    EXPECT_EQ(text_of(outside / "linked/keep.txt"), "keep");

    discard_recovery(entries[1]);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir())));
    EXPECT_EQ(text_of(outside / "inner/keep.txt"), "keep");
}

}  // namespace
}  // namespace shell::recovery
