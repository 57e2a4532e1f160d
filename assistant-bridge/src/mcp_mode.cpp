/*
 * Runs the bridge as an MCP server on standard input and output. It works out which peer to
 * expect, builds a client for the app's socket paths, and hands that client to the server as a
 * pair of functions, one to run a call and one to abort it. Without a data folder or an expected
 * peer it returns 1 before reading any input.
 */
#include "bridge/mcp_mode.hpp"

#include <signal.h>
#include <unistd.h>

#include <memory>
#include <utility>

#include "bridge/bridge_client.hpp"
#include "bridge/bridge_paths.hpp"
#include "bridge/mcp_service.hpp"
#include "bridge/peer_check.hpp"

namespace bridge {

McpCalls bridge_calls(std::shared_ptr<BridgeClient> client) {
    return {
        [client](std::string_view tool, const platform::json::Value& args, std::string_view label,
                 const std::shared_ptr<CallTicket>& ticket) { return call_app(*client, tool, args, label, ticket); },
        [client](CallTicket& ticket) { abort_connection(*client, ticket); },
    };
}

int run_mcp_mode(AppIdentity identity, std::optional<std::filesystem::path> data_folder,
                 std::span<const ToolSpec> tools) {
    if (!data_folder) return 1;
    auto expected = expected_peer();
    if (!expected) return 1;
    // An assistant that goes away leaves writes failing, not the process ended.
    ::signal(SIGPIPE, SIG_IGN);
    // Made before the client, which takes `expected` by move; likewise `identity` is moved only
    // into the server, its last user.
    EditorStarter start_editor = start_editor_apart(*expected);
    auto client = std::make_shared<BridgeClient>(identity, bridge_paths(*data_folder), std::move(*expected),
                                                 std::move(start_editor));
    McpServer server(std::move(identity), tools, bridge_calls(std::move(client)));
    return serve_mcp(STDIN_FILENO, STDOUT_FILENO, server);
}

}  // namespace bridge
