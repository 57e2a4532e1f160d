#pragma once
// Whether a path lies inside a folder, compared name by name as written.

#include <filesystem>

namespace platform {

// Whether `path` is `folder` or lies below it; a trailing "/" on the folder counts for
// nothing, and a folder named "ab" does not hold "abc".
bool lies_within(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace platform
