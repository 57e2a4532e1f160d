/*
 * Answers a path's last component as UTF-8 text, or an empty string for "." and "..".
 */
#include "document/display_name.hpp"

#include "platform/utf8.hpp"

namespace document {

std::string display_name(const std::filesystem::path& path) {
    const std::filesystem::path name = path.filename();
    if (name == "." || name == "..") return {};
    return platform::utf8_lossy(name.native());
}

}  // namespace document
