#pragma once
// Paths as keys compared by their components: repeated separators, "." parts and a
// trailing separator make no difference; the root, a leading "." of a relative path and
// letter case do. The hash agrees with the equality.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "shell/path_components.hpp"

namespace shell::home {

struct SameComponents {
    bool operator()(const std::filesystem::path& a, const std::filesystem::path& b) const {
        return component_key(a.native()) == component_key(b.native());
    }
};

struct ComponentsHash {
    std::size_t operator()(const std::filesystem::path& p) const {
        return std::hash<std::string>{}(component_key(p.native()));
    }
};

}  // namespace shell::home
