/*
 * Keeps the secret and the socket together in the data folder's `ai` subfolder.
 */
#include "bridge/bridge_paths.hpp"

namespace bridge {

BridgePaths bridge_paths(const std::filesystem::path& data_folder) {
    const auto folder = data_folder / "ai";
    return {folder, folder / "secret", folder / "ai.sock"};
}

}  // namespace bridge
