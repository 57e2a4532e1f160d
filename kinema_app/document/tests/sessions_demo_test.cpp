#include "document/sessions/demo_document.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/history/edit_history.hpp"
#include "platform/private_folder.hpp"
#include "sessions_fixtures.hpp"

namespace document::testing {
namespace {

namespace fs = std::filesystem;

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

    add("Other.bkinema");
    open_demo_project(documents, host);
    EXPECT_TRUE(host.background.empty());
    EXPECT_EQ(documents.sessions.size(), 2u);
    EXPECT_EQ(documents.current, 0u);
    EXPECT_TRUE(host.toasts.empty());
}

TEST_F(DemoDocument, AFolderThatCannotBeMadeIsTold) {
    std::ofstream(data / "Demo") << "a file where the folder goes";
    open_demo_project(documents, host);
    host.drain();
    EXPECT_TRUE(documents.sessions.empty());
    ASSERT_EQ(host.toasts.size(), 1u);
    EXPECT_EQ(host.toasts[0].rfind("The demo project could not be made: ", 0), 0u) << host.toasts[0];
}

}  // namespace
}  // namespace document::testing
