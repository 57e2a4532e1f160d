#pragma once
// The session secret: a new random value at every start, in a file only the user can read.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace bridge {

// 32 random bytes as 64 lower-case hexadecimal digits, stored alone at `path` with mode
// 0600 and replacing the old file in one step; or the failure's text.
tl::expected<std::string, std::string> write_secret(const std::filesystem::path& path);

// Whether `given` equals the non-empty `stored` secret, taking the same time wherever the
// first difference lies.
bool secret_matches(std::string_view stored, std::string_view given);

}  // namespace bridge
