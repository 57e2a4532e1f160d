#pragma once
// A picture's size from its file's header alone, without decoding its pixels.

#include <cstdint>
#include <span>

#include "pictures/loaded_picture.hpp"
#include "pictures/picture_error.hpp"
#include "pictures/picture_limits.hpp"
#include "platform/expected.hpp"

namespace pictures {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const PictureSize&) const = default;
};

// For the formats the image decoders read (PNG, JPEG, TIFF, WebP, GIF, BMP, OpenEXR and
// Radiance HDR); a header naming a side longer than `limits` allows, or more decoded bytes,
// is refused as too large. HEIF, PSD and `None` are unsupported here: HEIF is known only
// by decoding it, and a PSD's header is read by `psd::read_psd_header`. The size is the one
// `load_picture` gives: an EXIF orientation that turns the picture a quarter swaps the sides.
tl::expected<PictureSize, PictureError> read_picture_size(std::span<const std::uint8_t> bytes, PictureFormat format,
                                                          const PictureLimits& limits);

}  // namespace pictures
