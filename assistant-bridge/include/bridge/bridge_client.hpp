#pragma once
// The MCP mode's end of the bridge: one connection to the running editor, greeted once and
// used again by every call, starting the editor when nobody listens. Calls reach the
// editor one at a time.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "bridge/app_identity.hpp"
#include "bridge/bridge_paths.hpp"
#include "bridge/peer_check.hpp"
#include "bridge/tool_result.hpp"
#include "platform/json.hpp"

namespace bridge {

class BridgeClient;

// One call's claim on the connection: aborting it ends that call's exchange and no other,
// and a call aborted before its turn is never sent.
class CallTicket {
public:
    bool aborted() const { return aborted_.load(); }

private:
    friend void abort_connection(BridgeClient& client, CallTicket& ticket);
    std::atomic<bool> aborted_{false};
};

struct ConnectOutcome {
    struct Connected {
        int socket = -1;
    };
    struct NotRunning {};
    struct Failed {
        std::string text;
    };
    struct Refused {
        std::string text;
    };
    std::variant<Connected, NotRunning, Failed, Refused> value;
};

// Starts the editor when nobody listens; empty where the client may not.
using EditorStarter = std::function<void()>;

// The same executable as `self`, started apart from this process with no arguments.
EditorStarter start_editor_apart(ExpectedPeer self);

// The MCP process's state shared with every call in flight. Its connection and the
// abort slot's duplicate close when it goes.
class BridgeClient {
public:
    BridgeClient(AppIdentity identity, BridgePaths paths, ExpectedPeer expected, EditorStarter start_editor);
    ~BridgeClient();
    BridgeClient(const BridgeClient&) = delete;
    BridgeClient& operator=(const BridgeClient&) = delete;

private:
    friend ToolResult call_app(BridgeClient& client, std::string_view tool, const platform::json::Value& args,
                               std::string_view client_name, const std::shared_ptr<CallTicket>& ticket);
    friend void abort_connection(BridgeClient& client, CallTicket& ticket);

    ToolResult call_locked(std::string_view tool, const platform::json::Value& args, std::string_view client_name,
                           CallTicket* ticket);
    ToolResult connect_or_start(std::string_view client_name, CallTicket* ticket);
    // Closes the connection and its duplicate.
    void forget_connection();
    // Whether the call may go on: marks the ticket as the one using the connection.
    bool claim_connection(CallTicket* ticket);
    void release_connection();
    std::string not_listening() const;
    ToolResult could_not_reach(const std::string& why) const;

    const AppIdentity identity_;
    const BridgePaths paths_;
    const ExpectedPeer expected_;
    const EditorStarter start_editor_;

    std::mutex call_mutex_;  // held for the whole of one call
    bool bad_state_ = false;
    int socket_ = -1;
    std::uint64_t next_id_ = 1;

    std::mutex abort_mutex_;
    int abort_duplicate_ = -1;  // of the connection, while there is one
    CallTicket* current_ = nullptr;
};

// One connection attempt: the secret, the socket, the listening program's user and file,
// and the greeting.
ConnectOutcome connect_to_app(const BridgePaths& paths, std::string_view client_name, const ExpectedPeer& expected);

// The editor's answer to one call, or why there is none, as a text for the assistant.
// Blocks for as long as the call takes: starting the editor, and the user's approval.
// `ticket` may be null for a call that is never aborted.
ToolResult call_app(BridgeClient& client, std::string_view tool, const platform::json::Value& args,
                    std::string_view client_name, const std::shared_ptr<CallTicket>& ticket = nullptr);

// Ends the exchange of the ticket's call: shuts the connection down when that call is using
// it, and keeps the call from being sent when it still waits for its turn. Any thread.
void abort_connection(BridgeClient& client, CallTicket& ticket);

}  // namespace bridge
