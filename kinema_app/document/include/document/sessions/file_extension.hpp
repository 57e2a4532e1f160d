#pragma once
// The kind of a file as its name tells it.

#include <filesystem>
#include <string>
#include <string_view>

#include "document/package_format.hpp"

namespace document {

// The text after the last "." of the path's file name, in ASCII lower case; empty when the
// last component is no ordinary file name ("..", a root) or its only "." is its first
// character.
std::string lower_extension(const std::filesystem::path& path);

// The path with `extension` (no dot) in place of its file name's extension, or added after
// a "." when it has none; a leading "." starts no extension, so ".png" becomes ".png.png".
std::filesystem::path with_extension(std::filesystem::path path, std::string_view extension);

}  // namespace document
