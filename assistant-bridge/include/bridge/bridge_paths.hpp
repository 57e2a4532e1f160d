#pragma once
// Where the bridge lives: a private folder in the application's data folder, holding the
// session secret and the socket.

#include <filesystem>

namespace bridge {

struct BridgePaths {
    std::filesystem::path folder;  // "ai", mode 0700
    std::filesystem::path secret;  // "secret" in it, mode 0600
    std::filesystem::path socket;  // "ai.sock" in it, mode 0600
};

// The paths inside `data_folder`, the application's data folder.
BridgePaths bridge_paths(const std::filesystem::path& data_folder);

}  // namespace bridge
