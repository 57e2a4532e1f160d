#pragma once
// Turning one file into what the editor adds to a project. The kind follows from the
// lower-cased extension: "psd" and "psb" are layered files, "json" and "lottie" Lottie
// files, the picture extensions (png, jpg, jpeg, heic, heif, tif, tiff, gif, webp, bmp,
// tga, exr, hdr) pictures, and anything else, or no extension, movies and sounds. Blocking
// (it may read up to 4 GiB, decode a picture and wait for the media probe), and sharing
// no state: callers run it off the main thread.

#include <filesystem>

#include "import/import_result.hpp"

namespace importing {

// The path's bytes need not be valid UTF-8.
ImportResult import_file(const std::filesystem::path& path);

// The body of a background job that imports one path it owns.
ImportResult import_file_task(std::filesystem::path path);

}  // namespace importing
