#pragma once
// A minimal picture decoder for the pictures of vector documents: recognises PNG by its
// signature and decodes it row by row into straight 8-bit RGBA, checking the size the
// header announces against the limits before any pixel memory is taken. The buffer is
// not cleared first, so a header that promises more rows than the file holds costs
// only the rows that decode.

#include <cstdint>
#include <memory>
#include <span>

#include "pictures/picture_error.hpp"
#include "platform/expected.hpp"

namespace raster_core {

struct RgbaPicture {
    std::uint32_t width = 0, height = 0;
    std::unique_ptr<std::uint8_t[]> pixels;  // straight RGBA, row by row
};

struct PictureLimits {
    std::uint32_t max_side = 0;
    std::uint64_t max_bytes = 0;
};

tl::expected<RgbaPicture, pictures::PictureError> decode_rgba(std::span<const std::uint8_t> bytes,
                                                              const PictureLimits& limits);

}  // namespace raster_core
