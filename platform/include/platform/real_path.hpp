#pragma once
// A path with its links, "." and ".." resolved by the system.

#include <filesystem>

namespace platform {

// The resolved path, or `path` itself when it cannot be resolved (it does not exist, or a
// zero byte in it would cut the text the system sees).
std::filesystem::path canonical_or_unchanged(const std::filesystem::path& path);

}  // namespace platform
