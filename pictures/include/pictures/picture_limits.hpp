#pragma once
// The limits every picture and layered file is decoded under, and the size check that
// readers apply before they allocate pixels.

#include <cstdint>

#include <tl/expected.hpp>

#include "pictures/picture_error.hpp"

namespace pictures {

struct PictureLimits {
    std::uint64_t max_pixels = 0;
    std::uint64_t max_bytes = 0;
    std::uint64_t max_layers = 0;
    // Largest embedded blob (ICC, EXIF, XMP, IPTC) a picture carries.
    std::uint64_t max_profile_bytes = 0;
    std::uint32_t max_width = 0;
    std::uint32_t max_height = 0;
};

inline constexpr PictureLimits default_picture_limits{
    .max_pixels = 2000000000,
    .max_bytes = 17179869184ull,
    .max_layers = 10000,
    .max_profile_bytes = 67108864,
    .max_width = 300000,
    .max_height = 300000,
};

// Sides first, then the pixel count, then width × height × bytes per pixel against
// `max_bytes` (an overflowing product counts as too large).
tl::expected<void, PictureError> check_picture_size(std::uint64_t width, std::uint64_t height,
                                                    std::uint64_t bytes_per_pixel, const PictureLimits& limits);

}  // namespace pictures
