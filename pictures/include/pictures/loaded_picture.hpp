#pragma once
// What a picture load hands back: the upright picture, its metadata and its sniffed kind.

#include <cstdint>
#include <optional>
#include <vector>

#include "pictures/decoded_picture.hpp"

namespace pictures {

// The sniffed kind of a file. Code 6 is never produced.
enum class PictureFormat : std::uint8_t {
    Png = 0,
    Jpeg = 1,
    Tiff = 2,
    WebP = 3,
    Gif = 4,
    Bmp = 5,
    OpenExr = 7,
    RadianceHdr = 8,
    Heif = 9,
    Psd = 10,  // PSD and PSB alike
    None = 255,
};

using Blob = std::vector<std::uint8_t>;

struct Resolution {
    double horizontal = 0;  // pixels per inch
    double vertical = 0;
    bool operator==(const Resolution&) const = default;
};

// Each blob is kept only when it is at most the limits' `max_profile_bytes` long.
struct PictureMeta {
    std::optional<Resolution> resolution;
    std::optional<Blob> icc;
    std::optional<Blob> exif;  // a TIFF structure, possibly behind "Exif" and two zero bytes
    std::optional<Blob> xmp;
    std::optional<Blob> iptc;
    bool operator==(const PictureMeta&) const = default;
};

struct LoadedPicture {
    PictureMeta meta;
    DecodedPicture picture;
    PictureFormat format = PictureFormat::None;
};

}  // namespace pictures
