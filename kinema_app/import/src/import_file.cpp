/*
 * Chooses an importer by the file extension alone and calls it with the path; the contents are not
 * looked at here. The choice is a search through a constant table, with the media importer for
 * whatever the table lacks.
 */
#include "import/import_file.hpp"

#include <string_view>

#include "import/file_names.hpp"
#include "import/layered_import.hpp"
#include "import/lottie_import.hpp"
#include "import/media_import.hpp"
#include "import/picture_import.hpp"

namespace importing {

namespace {

using Importer = ImportResult (*)(const std::filesystem::path&);

// Extensions are written in lower case without the dot, the form import_extension returns, so
// "Photo.PNG" finds "png".
struct KindByExtension {
    std::string_view extension;
    Importer import;
};

// Every extension not listed is a movie or a sound.
constexpr KindByExtension kKinds[] = {
    {"psd", import_layered},  {"psb", import_layered}, {"json", import_lottie},  {"lottie", import_lottie},
    {"png", import_picture},  {"jpg", import_picture}, {"jpeg", import_picture}, {"heic", import_picture},
    {"heif", import_picture}, {"tif", import_picture}, {"tiff", import_picture}, {"gif", import_picture},
    {"webp", import_picture}, {"bmp", import_picture}, {"tga", import_picture},  {"exr", import_picture},
    {"hdr", import_picture},
};

Importer importer_of(const std::filesystem::path& path) {
    if (const auto extension = import_extension(path)) {
        for (const KindByExtension& kind : kKinds) {
            if (kind.extension == *extension) return kind.import;
        }
    }
    // Paths without an extension end here too. A lambda without captures converts to the plain
    // function pointer.
    return [](const std::filesystem::path& media) { return import_media(media); };
}

}  // namespace

ImportResult import_file(const std::filesystem::path& path) { return importer_of(path)(path); }

// Takes its own copy of the path, so it does not depend on the caller's.
ImportResult import_file_task(std::filesystem::path path) { return import_file(path); }

}  // namespace importing
