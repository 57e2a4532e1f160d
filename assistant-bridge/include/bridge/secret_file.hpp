#pragma once
// The session secret: a new random value at every start, in a file only the user can read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace bridge {

// 32 random bytes as 64 lower-case hexadecimal digits, stored alone at `path` with mode
// 0600 and replacing the old file in one step; or the failure's text.
tl::expected<std::string, std::string> write_secret(const std::filesystem::path& path);

// The secret in the file at `path`: at most its first 256 bytes, UTF-8, trimmed of white
// space. None when the file cannot be read, is not UTF-8 or holds only white space.
std::optional<std::string> read_secret(const std::filesystem::path& path);

// Whether `given` equals the non-empty `stored` secret, taking the same time wherever the
// first difference lies.
bool secret_matches(std::string_view stored, std::string_view given);

}  // namespace bridge
