#pragma once
// Importing a layered PSD or PSB file as a new project.

#include <cstdint>
#include <filesystem>

#include "import/import_result.hpp"

namespace importing {

// The largest layered file read.
inline constexpr std::uint64_t kLayeredReadLimit = 4294967296;  // 4 GiB

// A new project with one composition of the file's layers, named by the file's stem, with
// the warnings of what it leaves out; or the reader's or the conversion's failure.
ImportResult import_layered(const std::filesystem::path& path);

}  // namespace importing
