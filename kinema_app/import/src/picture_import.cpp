/*
 * Makes an image asset from a picture file, keeping its path, name and size but no pixels. The
 * file is read whole within a limit, its format is told from its bytes rather than its extension,
 * and that format picks how the size is found.
 */
#include "import/picture_import.hpp"

#include "import/file_names.hpp"
#include "import/read_file_limited.hpp"
#include "pictures/load_picture.hpp"
#include "pictures/picture_size.hpp"
#include "pictures/psd/psd_file.hpp"
#include "pictures/sniff.hpp"

namespace importing {

namespace {

using pictures::PictureFormat;
using pictures::PictureSize;

using SizeResult = tl::expected<PictureSize, pictures::PictureError>;

SizeResult picture_size(std::span<const std::uint8_t> bytes, PictureFormat format) {
    const auto& limits = pictures::default_picture_limits;
    switch (format) {
        case PictureFormat::Heif:
            // For this format the size comes from a full decode, whose pixels are dropped at once;
            // map passes an error through untouched.
            return pictures::load_picture(bytes, format, limits).map([](const pictures::LoadedPicture& loaded) {
                return PictureSize{loaded.picture.width, loaded.picture.height};
            });
        case PictureFormat::Psd:
            // The header alone holds the size, so no layers or pixels are decoded.
            return pictures::psd::read_psd_header(bytes).map([](const pictures::psd::PsdHeader& header) {
                return PictureSize{header.width, header.height};
            });
        // An unrecognised format lands here too, leaving the outcome to read_picture_size.
        default: return pictures::read_picture_size(bytes, format, limits);
    }
}

}  // namespace

ImportResult import_picture(const std::filesystem::path& path) {
    const auto bytes = read_file_limited(path, kPictureReadLimit);
    if (!bytes) return import_failure(bytes.error());
    const auto size = picture_size(*bytes, pictures::sniff_picture_format(*bytes));
    if (!size) return import_failure(size.error().display());
    model::Asset asset;
    asset.name = import_name(path);
    asset.kind = model::AssetKind::Image;
    asset.path = path_text(path);
    asset.width = size->width;
    asset.height = size->height;
    return asset;
}

}  // namespace importing
