#pragma once
// The importer of movies and sounds, until the media import is built.

#include <filesystem>

#include "import/import_result.hpp"

namespace importing {

// Fails with "this kind of file cannot be imported yet".
ImportResult import_media_pending(const std::filesystem::path& path);

}  // namespace importing
