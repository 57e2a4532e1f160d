/*
 * Resolves a path to its absolute, link-free form, or returns it as given when that fails, for
 * instance because nothing exists there.
 */
#include "platform/real_path.hpp"

#include <cstdlib>
#include <memory>
#include <string>

namespace platform {

std::filesystem::path canonical_or_unchanged(const std::filesystem::path& path) {
    // c_str() would end at an embedded NUL, and a different, shorter path would be resolved.
    if (path.native().find('\0') != std::string::npos) return path;
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::filesystem::path(resolved.get()) : path;
}

}  // namespace platform
