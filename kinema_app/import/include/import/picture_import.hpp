#pragma once
// Importing a picture file as an image asset of its size. Only HEIF is decoded; every other
// kind has its size read from its header, and a PSD is sized from its header without its
// layers. The content decides the kind, not the extension.

#include <cstdint>
#include <filesystem>

#include "import/import_result.hpp"

namespace importing {

// The largest picture file read.
inline constexpr std::uint64_t kPictureReadLimit = 268435456;  // 256 MiB

// An image asset (id 0) named by the file's stem, with its path and size, or the failure:
// the read's text, "this kind of image is not supported" for content no picture kind
// matches, or the picture error's text.
ImportResult import_picture(const std::filesystem::path& path);

}  // namespace importing
