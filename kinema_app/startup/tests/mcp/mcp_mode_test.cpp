// The program in MCP server mode, driven by the official MCP SDK's stdio client: it
// initialises, lists the eight tools and answers a misspelt tool without an editor; with
// no input it ends with status 1, writing nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "file_contents.hpp"
#include "mcp_client_check.hpp"
#include "platform/private_folder.hpp"

namespace {

namespace fs = std::filesystem;
using platform::testing::run_command;
using platform::testing::shell_quoted;

class McpModeTest : public ::testing::Test {
protected:
    // The same folder serves as HOME for the program and as the place for what the tests write
    // themselves, so nothing outside it is read or written on the test's behalf.
    fs::path home() const { return home_.path(); }

    // The client's own time limit goes before the test's options, and the data folder is a path
    // below home that the fixture does not create, so if it exists after a run the run made it.
    platform::testing::CommandResult run_client(const std::string& options) const {
        return startup::testing::run_mcp_client("--timeout 20000 " + options, home(), home() / "data");
    }

    void skip_without_sdk() {
        if (auto missing = startup::testing::mcp_client_missing()) GTEST_SKIP() << *missing;
    }

    const platform::PrivateFolder home_ = platform::PrivateFolder::create("brisa-kinema-mcp").value();
};

TEST_F(McpModeTest, SdkClientInitialisesAndListsTheEightTools) {
    skip_without_sdk();
    const auto run = run_client("--no-call");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(R"(serverInfo: {"name":"brisa-kinema","title":"Kinema Works","version":"1.2.1"})"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(R"(capabilities: {"tools":{}})"), std::string::npos) << run.output;
    // The two raw literals are joined into one string before the search, so the title reads
    // "Render the composition" without a break.
    EXPECT_NE(run.output.find(R"(tool render "Render the composition" annotations {"title":"Render the )"
                              R"(composition","readOnlyHint":false})"),
              std::string::npos)
        << run.output;
    // The command line sends standard error into the same output, so this search covers both
    // streams.
    EXPECT_EQ(run.output.find("server stderr"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(home() / "data")) << "the mode made the data folder";
}

TEST_F(McpModeTest, MisspeltToolIsAnErrorResultWithoutAnEditor) {
    skip_without_sdk();
    // The raw string keeps the inner quotes, so the shell hands the expected text to the client as
    // one argument.
    const auto run = run_client(R"(--call List_layers --expect-error --expect-text "There is no tool of that name.")");
    EXPECT_EQ(run.status, 0) << run.output;
    // The comma and space before the zero matter: a summary ending in "10 failed" does not match.
    EXPECT_NE(run.output.find(" passed, 0 failed"), std::string::npos) << run.output;
}

TEST_F(McpModeTest, EmptyInputEndsWithStatusOneAndWritesNothing) {
    const fs::path errors = home() / "errors";
    // env -i drops the inherited environment, and /dev/null gives end of input at once. Standard
    // error goes to a file here, not into the output, so that each stream can be checked by
    // itself.
    const auto run =
        run_command("env -i HOME=" + shell_quoted(home()) + " XDG_DATA_HOME=" + shell_quoted(home() / "data") + " " +
                    shell_quoted(BRISA_KINEMA) + " --mcp </dev/null 2>" + shell_quoted(errors));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(platform::testing::text_of(errors), "");
}

}  // namespace
