/*
 * Starts the bridge's server in the program's data folder and hands it to the session behind the
 * BridgeServer interface. A step that fails ends the start and passes its reason back as text, so
 * the caller gets either a running server or a message.
 */
#include "shell/ai/bridge_starter.hpp"

#include <utility>

#include "bridge/bridge_server.hpp"
#include "shell/data_folder.hpp"

namespace shell::ai {
namespace {

// The bridge's own server behind the session's handle.
class RunningBridge final : public BridgeServer {
public:
    explicit RunningBridge(std::shared_ptr<bridge::BridgeServer> server) : server_(std::move(server)) {}
    void stop() override { bridge::stop_bridge(*server_); }

private:
    // Shared ownership keeps the server object alive for a later stop().
    std::shared_ptr<bridge::BridgeServer> server_;
};

}  // namespace

tl::expected<std::shared_ptr<BridgeServer>, std::string> start_bridge_in(
    const std::optional<std::filesystem::path>& data_folder, BridgeStart start) {
    if (!data_folder) return tl::unexpected(std::string("no data folder"));
    auto peer = bridge::expected_peer();
    if (!peer) return tl::unexpected(std::move(peer.error()));
    auto server = bridge::start_bridge(bridge::bridge_paths(*data_folder), std::move(*peer),
                                       {start.identity.display_name, start.identity.version}, start.tools,
                                       std::move(start.events));
    if (!server) return tl::unexpected(std::move(server.error()));
    return std::make_shared<RunningBridge>(std::move(*server));
}

// The data folder is looked up at each start, not when the starter is made.
BridgeStarter real_bridge_starter() {
    return [](BridgeStart start) { return start_bridge_in(shell::data_dir(), std::move(start)); };
}

}  // namespace shell::ai
