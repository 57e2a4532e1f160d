#include "shell/recovery.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "shell/session_folder.hpp"
#include "shell/small_file.hpp"

namespace shell::recovery {
namespace {

namespace fs = std::filesystem;
using platform::testing::text_of;

// The session folder cell is filled once per process, so every case shares one folder
// and empties it first.
class RecoveryNotes : public ::testing::Test {
protected:
    RecoveryNotes() {
        for (const auto& entry : fs::directory_iterator(dir())) fs::remove_all(entry.path());
    }
    static const fs::path& dir() {
        static const platform::PrivateFolder folder = platform::PrivateFolder::create("session").value();
        static const bool set = (set_session_folder(SessionFolder{folder.path()}), true);
        (void)set;
        return session_folder()->path;
    }
};

TEST_F(RecoveryNotes, WritesFiveLinesWithoutAFinalLineFeed) {
    write_recovery_info(7, Info{"Untitled", std::nullopt, 1700000000});
    EXPECT_EQ(text_of(dir() / "7.json"),
              "{\n  \"name\": \"Untitled\",\n  \"original\": null,\n  \"saved_at\": 1700000000\n}");
    EXPECT_FALSE(fs::exists(dir() / "7.json.tmp"));

    write_recovery_info(7, Info{"a \"b\"\t\x02\xC3\xA9", std::string("/x\\y/\n.bkinema"), -5});
    EXPECT_EQ(text_of(dir() / "7.json"),
              "{\n  \"name\": \"a \\\"b\\\"\\t\\u0002\xC3\xA9\",\n  \"original\": \"/x\\\\y/\\n.bkinema\",\n"
              "  \"saved_at\": -5\n}");
}

TEST_F(RecoveryNotes, AnOriginalThatIsNotUtf8WritesNothing) {
    write_recovery_info(2, Info{"Doc", std::nullopt, 1});
    const std::string before = text_of(dir() / "2.json");
    write_recovery_info(2, Info{"Doc", fs::path("/bad\xFF.bkinema"), 2});
    EXPECT_EQ(text_of(dir() / "2.json"), before);
    EXPECT_FALSE(fs::exists(dir() / "2.json.tmp"));
}

TEST_F(RecoveryNotes, WrittenNotesListBack) {
    const Info info{"Shot 1", fs::path("/home/ann/shot.bkinema"), 1700000001};
    write_recovery_info(4294967295u, info);
    fs::create_directory(dir() / "4294967295.journal");
    const auto entries = list_recovery_entries(dir());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].info, info);
    EXPECT_EQ(entries[0].companion, dir() / "4294967295.journal");
}

TEST_F(RecoveryNotes, RemovesOnlyTheIdsFilesAndFollowsNoLink) {
    const platform::PrivateFolder outside = platform::PrivateFolder::create("outside").value();
    ASSERT_TRUE(write_small_file(outside / "keep.txt", "keep"));
    for (const char* name : {"4.json", "4.pdf", "4.journal/part", "5.json", "5.journal/part", "44.json"}) {
        ASSERT_TRUE(write_small_file(dir() / name, "x"));
    }
    fs::create_directory_symlink(outside.path(), dir() / "4.journal" / "link");

    remove_recovery_files(4);
    remove_recovery_files(6);  // has no files
    EXPECT_FALSE(fs::exists(dir() / "4.json"));
    EXPECT_FALSE(fs::exists(dir() / "4.pdf"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir() / "4.journal")));
    for (const char* name : {"5.json", "5.journal/part", "44.json"}) EXPECT_TRUE(fs::exists(dir() / name)) << name;
    EXPECT_EQ(text_of(outside / "keep.txt"), "keep");
}

TEST_F(RecoveryNotes, RemovesAJournalThatIsALinkAsTheLink) {
    const platform::PrivateFolder outside = platform::PrivateFolder::create("outside").value();
    ASSERT_TRUE(write_small_file(outside / "keep.txt", "keep"));
    fs::create_directory_symlink(outside.path(), dir() / "3.journal");
    remove_recovery_files(3);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir() / "3.journal")));
    EXPECT_EQ(text_of(outside / "keep.txt"), "keep");
}

// Runs in a fresh process of its own, where no session folder was set.
TEST(RecoveryNotesWithoutSessionFolder, DoNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (session_folder() != nullptr) std::_Exit(2);
            write_recovery_info(1, Info{"Doc", std::nullopt, 1});
            remove_recovery_files(1);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace shell::recovery
