/*
 * Reduces each path to a normal form and compares those as strings, without touching the file
 * system.
 */
#include "shell/path_components.hpp"

namespace shell {

std::string component_key(std::string_view path) {
    std::string key;
    key.reserve(path.size());
    if (path.starts_with('/')) {
        key = "/";
    } else if (path == "." || path.starts_with("./")) {
        key = "./";
    }
    // Length of the prefix, after which no separator is added: "/a//./b/" becomes "/a/b". A ".."
    // part is kept, so "a/../b" and "b" differ.
    const std::size_t start = key.size();
    while (!path.empty()) {
        const std::size_t cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        if (part.empty() || part == ".") continue;
        if (key.size() > start) key += '/';
        key += part;
    }
    return key;
}

bool same_components(std::string_view a, std::string_view b) { return component_key(a) == component_key(b); }

}  // namespace shell
