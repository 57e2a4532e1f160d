#pragma once
// The editor's end of the bridge: a socket in the private "ai" folder that programs of the
// same user and executable connect to, a new secret at every start that they must know,
// and threads that greet them, check their calls and hand the calls to the editor.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "bridge/bridge_event.hpp"
#include "bridge/bridge_paths.hpp"
#include "bridge/messages.hpp"
#include "bridge/peer_check.hpp"
#include "bridge/tool_spec.hpp"
#include "platform/expected.hpp"

namespace bridge {

// Takes the server's reports, from any of its threads; must not block.
using EventSink = std::function<void(BridgeEvent)>;

// At most this many assistants are connected at once, and at most this many connections
// are still in their greeting or being turned away.
inline constexpr std::size_t kMaxAssistants = 4;
inline constexpr std::size_t kMaxGreetings = 8;
inline constexpr std::size_t kMaxRefusals = 8;

inline constexpr std::string_view kAnotherCopy = "another copy of the app is listening";

// A running server. Stopping it removes its files, shuts every connection down and waits
// for its threads; a second stop does nothing, and the last handle to go stops it.
class BridgeServer {
public:
    struct State;
    explicit BridgeServer(std::shared_ptr<State> state) : state_(std::move(state)) {}
    BridgeServer(const BridgeServer&) = delete;
    BridgeServer& operator=(const BridgeServer&) = delete;
    ~BridgeServer();

private:
    friend void stop_bridge(BridgeServer& server);
    std::shared_ptr<State> state_;
};

// Makes the folder (0700), binds the socket (0600), writes the secret (0600) and starts
// accepting. `identity` is what the welcome says; only the tools' names are kept. Fails
// with the system's text, or `kAnotherCopy` when a server already answers on the socket.
tl::expected<std::shared_ptr<BridgeServer>, std::string> start_bridge(const BridgePaths& paths, ExpectedPeer expected,
                                                                      ServerMessage::Welcome identity,
                                                                      std::span<const ToolSpec> tools,
                                                                      EventSink events);

void stop_bridge(BridgeServer& server);

}  // namespace bridge
