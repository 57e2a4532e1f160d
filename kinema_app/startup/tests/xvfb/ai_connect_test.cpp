// An assistant drives the running editor: the user turns AI Connect on from the menu and
// makes a composition, and the MCP SDK's client, through `brisa-kinema --mcp`, reads the
// project and adds a layer once the user allows it in the editor's dialog. Every step is
// real input on a virtual X display, and its screen is saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "file_contents.hpp"
#include "mcp_client_check.hpp"
#include "program_runner.hpp"
#include "x_grab.hpp"
#include "x_input.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using startup::testing::click_at;
using startup::testing::eventually;
using startup::testing::kHdVideoCard;
using startup::testing::kStartTitle;
using startup::testing::Point;
using startup::testing::run_mcp_client;
using startup::testing::shown_window;

constexpr const char* kProjectTitle = startup::testing::kNewProjectTitle;

// Where the start screen shows them in its 1440 x 900 window.
constexpr Point kViewMenu{477, 24};
constexpr Point kAiConnectItem{524, 432};
constexpr Point kTurnOnItem{797, 432};

class AiConnectProgram : public startup::testing::ProgramUser {
protected:
    AiConnectProgram() : ProgramUser("kinema-ai") {}

    void SetUp() override {
        if (auto missing = startup::testing::mcp_client_missing()) {
            GTEST_SKIP() << *missing;
        }
        ProgramUser::SetUp();
        start();
    }

    platform::testing::CommandResult assistant(const std::string& options) {
        return run_mcp_client("--client-name claude-test --client-title Claude " + options, home_.path(), data_);
    }
};

// The output's line of the call's answer, or the whole output when there is none.
std::string answer_line(const std::string& output) {
    const auto at = output.find("tools/call ");
    return at == std::string::npos ? output : output.substr(at, output.find('\n', at) - at);
}

TEST_F(AiConnectProgram, AnAssistantReadsTheProjectAndAddsALayerTheUserAllows) {
    const auto start_screen = shown_window(kStartTitle, "ai_start_screen");
    ASSERT_TRUE(start_screen && !start_screen->blank()) << log();
    click_at(kStartTitle, kViewMenu);
    click_at(kStartTitle, kAiConnectItem);
    shown_window(kStartTitle, "ai_connect_menu");
    click_at(kStartTitle, kTurnOnItem);
    const fs::path socket = data_ / KINEMA_APP_ID / "ai" / "ai.sock";
    ASSERT_TRUE(eventually([&] { return fs::exists(socket); }, 10s)) << log();
    click_at(kStartTitle, kHdVideoCard);
    const auto editor = shown_window(kProjectTitle, "ai_connect_on");
    ASSERT_TRUE(editor && !editor->blank()) << log();

    struct Read {
        const char* tool;
        const char* text;
        const char* data;  // in the structured content
    };
    for (const Read& read : {Read{"app_status", "1 projects open.", R"("composition":"Composition 1")"},
                             Read{"list_comps", "1 compositions.", R"("name":"Composition 1","width":1920)"},
                             Read{"list_layers", "0 layers.", R"({"layers":[]})"}}) {
        const auto run = assistant(std::string("--call ") + read.tool + " --expect-text '" + read.text + "'");
        EXPECT_EQ(run.status, 0) << read.tool << ":\n" << run.output << "\neditor:\n" << log();
        EXPECT_NE(answer_line(run.output).find(read.data), std::string::npos) << answer_line(run.output);
    }

    // The change waits for the user, who allows it in the dialog.
    const auto before = shell::testing::grab_x_window(kProjectTitle);
    ASSERT_TRUE(before);
    auto change = std::async(std::launch::async, [&] {
        return assistant(
            R"(--call add_layer --args '{"kind":"solid","name":"Backdrop"}' --expect-text 'Layer added with id 1.')");
    });
    std::optional<shell::testing::XPicture> asking;
    const bool asked = eventually(
        [&] {
            asking = shell::testing::grab_x_window(kProjectTitle);
            return asking && asking->pixels != before->pixels;
        },
        20s);
    ASSERT_TRUE(asked) << log();
    std::this_thread::sleep_for(500ms);  // the dialog drawn whole
    shown_window(kProjectTitle, "ai_approval");
    // From the dialog's own focus, Shift+Tab reaches its last button, "Allow Once".
    startup::testing::press_key("Tab", {"Shift_L"});
    startup::testing::press_key("space");
    const auto added = change.get();
    EXPECT_EQ(added.status, 0) << added.output << "\neditor:\n" << log();
    shown_window(kProjectTitle, "ai_layer_added");

    const auto listed = assistant("--call list_layers --expect-text '1 layers.'");
    EXPECT_EQ(listed.status, 0) << answer_line(listed.output);
    EXPECT_NE(answer_line(listed.output).find(R"("name":"Backdrop","kind":"solid")"), std::string::npos)
        << answer_line(listed.output);
    EXPECT_NE(log().find("AI Connect: Claude ran add_layer"), std::string::npos) << log();
}

}  // namespace
