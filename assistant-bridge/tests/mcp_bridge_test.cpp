// MCP tool calls carried by the bridge client to a real bridge server in this process: the
// editor's answer comes back as a tool result, and a call whose time runs out while the
// user is asked ends its own exchange, after which the next call is carried again.

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "bridge/bridge_client.hpp"
#include "bridge/bridge_server.hpp"
#include "bridge/mcp_mode.hpp"
#include "bridge/mcp_server.hpp"
#include "bridge_fixture.hpp"
#include "fake_editor_calls.hpp"

namespace bridge {
namespace {

using namespace std::chrono_literals;
using testing::AnswerBox;
using testing::kApp;

TEST(McpBridgeTest, TimedOutCallEndsItsExchangeAndTheNextIsCarried) {
    const platform::PrivateFolder data = *platform::PrivateFolder::create("mcp-bridge");
    const BridgePaths paths = bridge_paths(data.path());
    std::filesystem::create_directory(paths.folder);
    testing::EventLog events;
    std::promise<std::function<void(ToolResult)>> held;
    events.on_call = [&](AssistantCall& call) {
        if (call.tool == "add_layer") {
            held.set_value(std::exchange(call.reply, nullptr));
            return;
        }
        call.reply(ToolOutput{call.tool + " for " + call.client + " " + platform::json::dump(call.args), {}, {}});
    };
    auto editor = start_bridge(paths, *expected_peer(), testing::kIdentity, testing::kTools, events.sink());
    ASSERT_TRUE(editor) << editor.error();

    auto client = std::make_shared<BridgeClient>(kApp, paths, *expected_peer(), EditorStarter{});
    McpServer server(kApp, testing::kTools, bridge_calls(client), 1s);
    AnswerBox asked, next;
    server.call_tool("add_layer", platform::json::Value(), "Claude", asked.sink());
    auto reply = held.get_future().get();  // the editor asks the user, who does not answer
    EXPECT_EQ(asked.wait(), R"({"content":[{"type":"text","text":"The app did not answer in time. Ask the user to )"
                            R"(check the app."}],"isError":true})");
    server.call_tool("list_layers", platform::json::Value(), "Claude", next.sink());
    EXPECT_EQ(next.wait(), R"({"content":[{"type":"text","text":"list_layers for Claude {}"}],"isError":false})");
    reply(ToolOutput{"late", {}, {}});  // goes nowhere
    server.stop();
    stop_bridge(**editor);
}

}  // namespace
}  // namespace bridge
