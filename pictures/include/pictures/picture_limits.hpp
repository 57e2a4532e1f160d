#pragma once
// The limits under which every picture and layered file is decoded.

#include <cstdint>

#include "pictures/picture_error.hpp"
#include "platform/expected.hpp"

namespace pictures {

struct PictureLimits {
    std::uint64_t max_pixels = 0;  // width × height of a picture, a layer or a mask
    std::uint64_t max_bytes = 0;  // bytes of decoded samples
    std::uint64_t max_layers = 0;  // layer records of a layered file
    std::uint64_t max_profile_bytes = 0;  // one metadata blob (ICC, EXIF, XMP, IPTC)
    std::uint32_t max_width = 0;
    std::uint32_t max_height = 0;
};

// What every caller passes.
inline constexpr PictureLimits default_picture_limits{
    .max_pixels = 2000000000,
    .max_bytes = 17179869184,  // 16 GiB
    .max_layers = 10000,
    .max_profile_bytes = 67108864,  // 64 MiB
    .max_width = 300000,
    .max_height = 300000,
};

// The size test before any pixels are allocated: a side too long, too many pixels, or
// more decoded bytes than allowed (or a product that overflows 64 bits).
tl::expected<void, PictureError> check_picture_size(std::uint64_t width, std::uint64_t height,
                                                    std::uint64_t bytes_per_pixel, const PictureLimits& limits);

}  // namespace pictures
