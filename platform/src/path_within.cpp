/*
 * Tells whether a path equals a folder or lies below it, by comparing whole components, so `/a/bc`
 * isn't within `/a/b`. The test is on the text alone: neither links nor `..` are resolved.
 */
#include "platform/path_within.hpp"

#include <algorithm>

namespace platform {

bool lies_within(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // A trailing slash adds an empty last component; stopping there makes `/a/b/` match the same
    // paths as `/a/b`.
    const auto folder_end = std::find_if(folder.begin(), folder.end(), [](const auto& part) { return part.empty(); });
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder_end; ++f, ++p) {
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

}  // namespace platform
