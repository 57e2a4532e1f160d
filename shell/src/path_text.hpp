#pragma once
// A path as the text that the shell's JSON files store.

#include <filesystem>
#include <string>

#include "platform/file_error.hpp"

namespace shell {

// The path's bytes when they are UTF-8; otherwise fails with "path contains invalid UTF-8
// characters".
platform::FileResult<std::string> utf8_path_text(const std::filesystem::path& path);

}  // namespace shell
