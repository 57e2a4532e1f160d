#pragma once
// Paths as keys compared by their components: repeated separators, "." parts and a
// trailing separator make no difference; the root, a leading "." of a relative path and
// letter case do. The key is worked out once, when the `PathKey` is made, so hashing and
// comparing keys allocate nothing.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "shell/path_components.hpp"

namespace shell::home {

class PathKey {
public:
    explicit PathKey(std::filesystem::path path) : path_(std::move(path)), key_(component_key(path_.native())) {}

    // The path as it was given, for reading the file.
    const std::filesystem::path& path() const { return path_; }
    // One spelling for all the paths equal to it by components.
    const std::string& key() const { return key_; }
    bool operator==(const PathKey& other) const { return key_ == other.key_; }

private:
    std::filesystem::path path_;
    std::string key_;
};

struct PathKeyHash {
    std::size_t operator()(const PathKey& key) const { return std::hash<std::string>{}(key.key()); }
};

}  // namespace shell::home
