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

}  // namespace document
