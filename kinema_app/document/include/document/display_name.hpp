#pragma once
// How a file's path is named to the user.

#include <filesystem>
#include <string>

namespace document {

// The file name the path ends in, as text (bytes that are not UTF-8 replaced by U+FFFD);
// empty when the path ends in no name: a root, ".", ".." or a trailing "/".
std::string display_name(const std::filesystem::path& path);

}  // namespace document
