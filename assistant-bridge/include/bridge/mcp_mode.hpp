#pragma once
// The "--mcp" mode: the program as the MCP server that an assistant starts, serving on
// standard input and output and carrying each tool call over the bridge to the running
// editor, which it starts when nobody listens.

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "bridge/app_identity.hpp"
#include "bridge/mcp_server.hpp"
#include "bridge/tool_spec.hpp"

namespace bridge {

class BridgeClient;

// Calls carried by `client`: `call_app`, and `abort_connection` for a call's own exchange.
McpCalls bridge_calls(std::shared_ptr<BridgeClient> client);

// The process's exit status: 0 once an initialised session ended; 1 when the mode could
// not start (no data folder, no own executable) or the initialisation failed. Writes
// nothing but MCP messages, to standard output only.
int run_mcp_mode(AppIdentity identity, std::optional<std::filesystem::path> data_folder,
                 std::span<const ToolSpec> tools);

}  // namespace bridge
