/*
 * Reads a file name's extension in lower case and swaps it for another.
 */
#include "document/sessions/file_extension.hpp"

#include <algorithm>

#include "platform/ascii.hpp"

namespace document {

std::string lower_extension(const std::filesystem::path& path) {
    const std::string name = path.filename().native();
    if (name.empty() || name == "." || name == "..") return {};
    const std::size_t dot = name.rfind('.');
    // "a.tar.GZ" gives "gz", while ".profile" and "name" give nothing.
    if (dot == std::string::npos || dot == 0) return {};
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), platform::ascii_lower);
    return extension;
}

std::filesystem::path with_extension(std::filesystem::path path, std::string_view extension) {
    // Only the last extension is replaced, and the dot is added when missing: "a.tar.gz" with
    // "zip" becomes "a.tar.zip".
    path.replace_extension(std::filesystem::path(extension));
    return path;
}

}  // namespace document
