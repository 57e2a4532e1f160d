/*
 * Opens the demo project and checks where its package is made and that it is made once.
 * open_demo_project leaves the making to the host's background queue, so the document appears only
 * after drain(); a later call finds it open and just activates it. The folder comes from
 * host.data, and when that is empty demo_folder supplies a private one that stays the same for the
 * whole process.
 */
#include "document/sessions/demo_document.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/demo/ensure_demo_project.hpp"
#include "document/history/edit_history.hpp"
#include "platform/private_folder.hpp"
#include "sessions_fixtures.hpp"

namespace document::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets a data folder of its own, handed to the host in SetUp, so no demo from another
// test is found there.
struct DemoDocument : SessionsFixture {
    void SetUp() override { host.data = data.path(); }
    fs::path demo_file() const { return data / "Demo" / "Dizore demos" / "Dizore demos.bkinema"; }
    const platform::PrivateFolder data = platform::PrivateFolder::create("demo-document").value();
};

TEST_F(DemoDocument, IsMadeInTheDataFolderOpenedUnchangedAndActivatedTheSecondTime) {
    open_demo_project(documents, host);
    EXPECT_TRUE(documents.sessions.empty()) << "made in the background";
    host.drain();
    ASSERT_EQ(documents.sessions.size(), 1u);
    EXPECT_EQ(session(0).path, demo_file());
    EXPECT_EQ(session(0).name, "Dizore demos.bkinema");
    EXPECT_TRUE(is_unchanged(session(0)));
    EXPECT_EQ(current_project(session(0)).comps.size(), 4u);

    // Makes another document current, so that the second call has something to switch back from.
    add("Other.bkinema");
    open_demo_project(documents, host);
    EXPECT_TRUE(host.background.empty());
    EXPECT_EQ(documents.sessions.size(), 2u);
    EXPECT_EQ(documents.current, 0u);
    EXPECT_TRUE(host.toasts.empty());
}

// Without a data folder: in a folder of this user's alone, at a name no one can take
// first, and kept once made.
TEST_F(DemoDocument, WithoutADataFolderOpensFromAPrivateFolderThatStays) {
    host.data.reset();
    open_demo_project(documents, host);
    host.drain();
    ASSERT_EQ(documents.sessions.size(), 1u);
    ASSERT_TRUE(session(0).path);
    const fs::path folder = session(0).path->parent_path();
    EXPECT_NE(folder.filename(), "Dizore demos");
    // perms::all covers the read, write and execute bits of owner, group and others, so equality
    // with owner_all means that group and others have none.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    for (int call = 0; call < 2; ++call) {
        const auto again = demo_folder(std::nullopt);
        ASSERT_TRUE(again) << again.error();
        EXPECT_EQ(*again, folder);
        EXPECT_TRUE(fs::is_regular_file(*session(0).path));
    }
}

// A demo saved there is not lost when the process ends. The child runs in a fresh process
// of its own and ends as a normal exit does, its static objects destroyed.
TEST(DemoFolderWithoutDataFolder, OutlivesTheProcessThatMadeIt) {
    // The style is a flag for the whole process, so it is kept here and put back for the tests
    // that follow. A merely forked child would inherit the folder an earlier test had already
    // made.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string told;
    EXPECT_EXIT(
        {
            const auto folder = demo_folder(std::nullopt);
            if (folder) std::fprintf(stderr, "made %s\n", folder->c_str());
            std::exit(folder ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), ::testing::Truly([&told](const std::string& err) {
            // The matcher is used to get at the child's error output, the one stream a death test
            // hands over. It accepts any text, and the checks follow below.
            told = err;
            return true;
        }));
    GTEST_FLAG_SET(death_test_style, style);
    const std::size_t start = told.find("made ");
    ASSERT_NE(start, std::string::npos) << told;
    // Skips the five characters of "made " and stops at the line end. For "made /tmp/x" the line
    // end is at 11, so 11 - 0 - 5 = 6 characters are taken: "/tmp/x".
    const fs::path folder = told.substr(start + 5, told.find('\n', start) - start - 5);
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    // The folder outlives its process by design, so the test has to remove it.
    fs::remove_all(folder);
}

TEST_F(DemoDocument, AFolderThatCannotBeMadeIsTold) {
    // A plain file at this name makes creating the folder fail even for a user whom permissions
    // would not stop.
    std::ofstream(data / "Demo") << "a file where the folder goes";
    open_demo_project(documents, host);
    host.drain();
    EXPECT_TRUE(documents.sessions.empty());
    ASSERT_EQ(host.toasts.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the reason after it open.
    EXPECT_EQ(host.toasts[0].rfind("The demo project could not be made: ", 0), 0u) << host.toasts[0];
}

}  // namespace
}  // namespace document::testing
