/*
 * Checks how recovery notes are written and how the files of one id are removed.
 * write_recovery_info and remove_recovery_files take an id but no folder; both work in the
 * process-wide session folder, which the fixture sets on first use and empties before each test.
 * One test lists a written note back through list_recovery_entries. The case with no session
 * folder needs a process where the cell was never filled, so it runs as a death test.
 */
#include "shell/recovery.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/session_folder.hpp"
#include "shell/small_file.hpp"
#include "test_app.hpp"
#include "temporaries.hpp"

namespace shell::recovery {
namespace {

namespace fs = std::filesystem;
using platform::testing::text_of;

// The session folder cell is filled once per process, so every case shares one folder
// and empties it first.
class RecoveryNotes : public ::testing::Test {
protected:
    RecoveryNotes() { clear(); }
    static void clear() {
        // remove_all deletes a link without entering it, so links left by one case do not cost the
        // outside folder its contents.
        for (const auto& entry : fs::directory_iterator(dir())) fs::remove_all(entry.path());
    }
    static const fs::path& dir() {
        // Both statics are set up on the first call, in this order, so the folder exists before
        // its path enters the cell. It lives until the process ends, as the cell keeps pointing to
        // it.
        static const platform::PrivateFolder folder = platform::PrivateFolder::create("session").value();
        // The comma expression only gives the static a value to hold; the static is what makes the
        // call happen once.
        static const bool set = (set_session_folder(SessionFolder{folder.path()}), true);
        (void)set;
        return session_folder()->path;
    }
};

TEST_F(RecoveryNotes, WritesFiveLinesWithoutAFinalLineFeed) {
    write_recovery_info(7, Info{"Untitled", std::nullopt, 1700000000});
    EXPECT_EQ(text_of(dir() / "7.json"),
              "{\n  \"name\": \"Untitled\",\n  \"original\": null,\n  \"saved_at\": 1700000000\n}");
    EXPECT_EQ(testing::temporaries_of(dir() / "7.json"), std::vector<std::string>{});

    write_recovery_info(7, Info{"a \"b\"\t\x02\xC3\xA9", std::string("/x\\y/\n.bkinema"), -5});
    EXPECT_EQ(text_of(dir() / "7.json"),
              "{\n  \"name\": \"a \\\"b\\\"\\t\\u0002\xC3\xA9\",\n  \"original\": \"/x\\\\y/\\n.bkinema\",\n"
              "  \"saved_at\": -5\n}");
}

TEST_F(RecoveryNotes, AnOriginalThatIsNotUtf8WritesNothing) {
    write_recovery_info(2, Info{"Doc", std::nullopt, 1});
    const std::string before = text_of(dir() / "2.json");
    // The refused write must leave the earlier note, with saved_at 1, neither replaced nor cut
    // short.
    write_recovery_info(2, Info{"Doc", fs::path("/bad\xFF.bkinema"), 2});
    EXPECT_EQ(text_of(dir() / "2.json"), before);
    EXPECT_EQ(testing::temporaries_of(dir() / "2.json"), std::vector<std::string>{});
}

TEST_F(RecoveryNotes, WrittenNotesListBack) {
    const Info info{"Shot 1", fs::path("/home/ann/shot.bkinema"), 1700000001};
    write_recovery_info(4294967295u, info);
    // A note is listed only beside a companion, so without this folder the listing would be empty.
    // The id is the largest that fits 32 bits.
    fs::create_directory(dir() / "4294967295.journal");
    const auto entries = list_recovery_entries(dir());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].info, info);
    EXPECT_EQ(entries[0].companion, dir() / "4294967295.journal");
}

TEST_F(RecoveryNotes, RemovesOnlyTheIdsFilesAndFollowsNoLink) {
    const platform::PrivateFolder outside = platform::PrivateFolder::create("outside").value();
    ASSERT_TRUE(write_small_file(outside / "keep.txt", "keep"));
    struct Case {
        const char* what;
        std::uint32_t id;
        std::vector<std::string> files;
        const char* link;  // a link to the outside folder, made after the files
        // Includes names that no row created, such as ".4.journal.removing", to show that the
        // removal leaves no half-way name behind.
        std::vector<std::string> gone;
        std::vector<std::string> kept;
    };
    // Ids are matched whole: removing 4 keeps 44.json, and removing 5 keeps
    // ".55.journal.removing".
    const Case cases[] = {
        {"the note, the file and the journal with a link inside",
         4,
         {"4.json", "4.pdf", "4.journal/part", "5.json", "5.journal/part", "44.json"},
         "4.journal/link",
         {"4.json", "4.pdf", "4.journal", ".4.journal.removing"},
         {"5.json", "5.journal/part", "44.json"}},
        {"a journal that is a link", 3, {"3.json"}, "3.journal", {"3.json", "3.journal", ".3.journal.removing"}, {}},
        {"a journal half removed by a crash, beside a newer one",
         5,
         {"5.json", "5.journal/part", ".5.journal.removing/part", ".55.journal.removing/part"},
         ".5.journal.removing/link",
         {"5.json", "5.journal", ".5.journal.removing"},
         {".55.journal.removing/part"}},
        {"an id without files", 6, {"5.json"}, nullptr, {}, {"5.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        for (const std::string& name : c.files) ASSERT_TRUE(write_small_file(dir() / name, "x"));
        // The link comes last because its parent, such as 4.journal, exists only once a file was
        // written into it.
        if (c.link != nullptr) fs::create_directory_symlink(outside.path(), dir() / c.link);

        remove_recovery_files(c.id);
        for (const std::string& name : c.gone) EXPECT_FALSE(fs::exists(fs::symlink_status(dir() / name))) << name;
        for (const std::string& name : c.kept) EXPECT_TRUE(fs::exists(dir() / name)) << name;
        EXPECT_EQ(text_of(outside / "keep.txt"), "keep");
    }
}

// Without a session folder, writing and removing touch neither the current folder nor the
// data folder. The exit code says what went wrong.
int write_and_remove_without_session_folder() {
    // Exit codes: 2 for a session folder that is already set, 3 for a failed setup, 4 for files
    // that changed or a failed return to the root folder.
    if (session_folder() != nullptr) return 2;
    shell::testing::test_app();
    const auto folder = platform::PrivateFolder::create("no-session");
    // With the current folder moved here, a relative "1.json" would hit the file written below.
    if (!folder || ::chdir(folder->path().c_str()) != 0) return 3;
    const platform::testing::ScopedEnv home("HOME", folder->path().c_str());
    const platform::testing::ScopedEnv xdg("XDG_DATA_HOME", folder->path().c_str());
    if (!write_small_file(*folder / "1.json", "kept")) return 3;

    // Each call would leave a trace if it acted: id 1 would overwrite the existing note, id 2
    // would add a file, and the removal would delete 1.json.
    write_recovery_info(1, Info{"Doc", std::nullopt, 1});
    write_recovery_info(2, Info{"Doc", std::nullopt, 1});
    remove_recovery_files(1);
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder->path())) left.push_back(entry.path());
    const bool untouched = left == std::vector<fs::path>{*folder / "1.json"} && text_of(*folder / "1.json") == "kept";
    return ::chdir("/") == 0 && untouched ? 0 : 4;
}

// Runs in a fresh process of its own, where no session folder was set.
TEST(RecoveryNotesWithoutSessionFolder, DoNothing) {
    // This style runs the test program again instead of merely forking, so a cell filled by the
    // tests above is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // _Exit hands the function's result over as the exit code without running static destructors
    // or exit handlers.
    EXPECT_EXIT(std::_Exit(write_and_remove_without_session_folder()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace shell::recovery
