#pragma once
// The MCP handler of the "--mcp" mode: what the server says about itself, the tool list,
// and each tool call carried to the editor and turned into an MCP tool result.
//
// Each call's exchange runs on a pool of threads for blocking work and has its own
// deadline, counted from dispatch; a call whose time runs out first is aborted, answered
// with the time-out text, and what its exchange produces later is dropped. Every call is
// answered exactly once, through the callback it was given, on whichever thread settles
// it. The handler may be used from any thread.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "bridge/app_identity.hpp"
#include "bridge/tool_result.hpp"
#include "bridge/tool_spec.hpp"
#include "platform/json.hpp"

namespace bridge {

class CallTicket;

inline constexpr std::chrono::seconds CALL_TIME_LIMIT{900};

// Calls in flight at once, counted from dispatch to the end of their exchange; a call
// beyond them fails at once.
inline constexpr std::size_t kMaxCallsInFlight = 256;

inline constexpr std::string_view kCallTimedOut = "The app did not answer in time. Ask the user to check the app.";

// How a call reaches the editor: one blocking exchange, and the abort of one call's
// exchange from another thread. The mode wires them to `call_app` and `abort_connection`.
struct McpCalls {
    std::function<ToolResult(std::string_view tool, const platform::json::Value& args, std::string_view label,
                             const std::shared_ptr<CallTicket>& ticket)>
        run;
    std::function<void(CallTicket& ticket)> abort;
};

// Receives a call's tools/call result.
using CallAnswer = std::function<void(platform::json::Value result)>;

// The client's "title" when it has one, else its "name", else "AI".
std::string client_label(const platform::json::Value& client_info);

// A tools/call result: the output's text, then its image, with its data as structured
// content; or the error's message alone, with isError true. The second takes the
// structured data over.
platform::json::Value tool_result_to_mcp(const ToolResult& result);
platform::json::Value tool_result_to_mcp(ToolResult&& result);

class McpServer {
public:
    // `time_limit` is shortened by tests only.
    McpServer(AppIdentity identity, std::span<const ToolSpec> tools, McpCalls calls,
              std::chrono::milliseconds time_limit = CALL_TIME_LIMIT);
    // Stops: see `stop`.
    ~McpServer();
    McpServer(const McpServer&) = delete;
    McpServer& operator=(const McpServer&) = delete;

    // serverInfo, capabilities and instructions of the initialize answer.
    platform::json::Value get_info() const;
    // The tools/list result: every tool in table order, its schema made anew.
    platform::json::Value list_tools() const;
    // Answers at once for a name that is no tool, for arguments too large for the bridge and
    // when `kMaxCallsInFlight` calls are in flight; otherwise dispatches the exchange. A null
    // `arguments` sends an empty object.
    void call_tool(std::string_view name, platform::json::Value arguments, std::string label, CallAnswer answer);

    // Aborts every call in flight and waits for their exchanges to end; calls after it
    // are answered "The request failed inside the bridge.".
    void stop();

private:
    struct Calls;
    AppIdentity identity_;
    std::span<const ToolSpec> tools_;
    std::unique_ptr<Calls> calls_;
};

}  // namespace bridge
