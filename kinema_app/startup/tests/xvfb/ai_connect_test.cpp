// An assistant drives the running editor: the user turns AI Connect on from the menu and
// makes a composition, and the MCP SDK's client, through `brisa-kinema --mcp`, reads the
// project and adds a layer once the user allows it in the editor's dialog. Every step is
// real input on a virtual X display, and its screen is saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "file_contents.hpp"
#include "mcp_client_check.hpp"
#include "platform/private_folder.hpp"
#include "program_runner.hpp"
#include "scoped_env.hpp"
#include "x_grab.hpp"
#include "x_input.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::testing::ScopedEnv;
using startup::testing::click_at;
using startup::testing::eventually;
using startup::testing::Point;
using startup::testing::run_mcp_client;
using startup::testing::shown_window;

constexpr const char* kStartTitle = "Kinema Works";
constexpr const char* kProjectTitle = "Untitled.bkinema";

// Where the start screen shows them in its 1440 x 900 window.
constexpr Point kViewMenu{477, 24};
constexpr Point kAiConnectItem{524, 432};
constexpr Point kTurnOnItem{797, 432};
constexpr Point kHdVideoCard{435, 604};

class AiConnectProgram : public ::testing::Test {
protected:
    const platform::PrivateFolder home_ = platform::PrivateFolder::create("kinema-ai").value();
    const fs::path data_ = home_ / "data";
    const ScopedEnv data_env_{"XDG_DATA_HOME", data_.c_str()};
    const ScopedEnv runtime_env_{"XDG_RUNTIME_DIR", home_.path().c_str()};
    const ScopedEnv log_env_{"PELIAN_LOG", "info"};
    const fs::path errors_ = home_ / "editor.log";
    pid_t editor_ = -1;

    void SetUp() override {
        if (auto missing = startup::testing::mcp_client_missing()) {
            GTEST_SKIP() << *missing;
        }
        // A user who has seen the welcome already.
        fs::create_directories(data_ / KINEMA_APP_ID);
        std::ofstream(data_ / KINEMA_APP_ID / "preferences.json") << R"({"welcomed": true})";
        editor_ = startup::testing::start_program({}, errors_);
        ASSERT_GT(editor_, 0);
    }
    void TearDown() override {
        if (editor_ > 0) (void)startup::testing::exit_status_within(editor_, 0ms);
    }

    std::string editor_log() const { return platform::testing::text_of(errors_); }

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
    ASSERT_TRUE(start_screen && !start_screen->blank()) << editor_log();
    click_at(kStartTitle, kViewMenu);
    click_at(kStartTitle, kAiConnectItem);
    shown_window(kStartTitle, "ai_connect_menu");
    click_at(kStartTitle, kTurnOnItem);
    const fs::path socket = data_ / KINEMA_APP_ID / "ai" / "ai.sock";
    ASSERT_TRUE(eventually([&] { return fs::exists(socket); }, 10s)) << editor_log();
    click_at(kStartTitle, kHdVideoCard);
    const auto editor = shown_window(kProjectTitle, "ai_connect_on");
    ASSERT_TRUE(editor && !editor->blank()) << editor_log();

    struct Read {
        const char* tool;
        const char* text;
        const char* data;  // in the structured content
    };
    for (const Read& read : {Read{"app_status", "1 projects open.", R"("composition":"Composition 1")"},
                             Read{"list_comps", "1 compositions.", R"("name":"Composition 1","width":1920)"},
                             Read{"list_layers", "0 layers.", R"({"layers":[]})"}}) {
        const auto run = assistant(std::string("--call ") + read.tool + " --expect-text '" + read.text + "'");
        EXPECT_EQ(run.status, 0) << read.tool << ":\n" << run.output << "\neditor:\n" << editor_log();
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
    ASSERT_TRUE(asked) << editor_log();
    std::this_thread::sleep_for(500ms);  // the dialog drawn whole
    shown_window(kProjectTitle, "ai_approval");
    // From the dialog's own focus, Shift+Tab reaches its last button, "Allow Once".
    ASSERT_TRUE(shell::testing::press_x_key("Tab", {"Shift_L"}));
    ASSERT_TRUE(shell::testing::press_x_key("space"));
    const auto added = change.get();
    EXPECT_EQ(added.status, 0) << added.output << "\neditor:\n" << editor_log();
    shown_window(kProjectTitle, "ai_layer_added");

    const auto listed = assistant("--call list_layers --expect-text '1 layers.'");
    EXPECT_EQ(listed.status, 0) << answer_line(listed.output);
    EXPECT_NE(answer_line(listed.output).find(R"("name":"Backdrop","kind":"solid")"), std::string::npos)
        << answer_line(listed.output);
    EXPECT_NE(editor_log().find("AI Connect: Claude ran add_layer"), std::string::npos) << editor_log();
}

}  // namespace
