#pragma once
// The session's real bridge: the bridge server in the "ai" folder of the data folder,
// admitting only this program's own executable.

#include <filesystem>
#include <optional>

#include "shell/ai/session.hpp"

namespace shell::ai {

// Starts the bridge server in `data_folder`; without one it fails with "no data folder".
tl::expected<std::shared_ptr<BridgeServer>, std::string> start_bridge_in(
    const std::optional<std::filesystem::path>& data_folder, BridgeStart start);

// Starts the bridge server in the application's data folder as it is at each start.
BridgeStarter real_bridge_starter();

}  // namespace shell::ai
