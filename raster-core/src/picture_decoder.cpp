/*
 * Decodes a PNG from memory with libpng's simplified interface. The signature is checked, the
 * header read, the size held to the limits, and then the pixels are allocated and filled. Failures
 * come back as a PictureError.
 */
#include "picture_decoder.hpp"

#include <cstring>
#include <new>

#include <png.h>

namespace raster_core {

namespace {

using pictures::PictureError;

// Releases libpng's state on whichever return is taken.
struct ImageGuard {
    png_image* image;
    ~ImageGuard() { png_image_free(image); }
};

}  // namespace

tl::expected<RgbaPicture, PictureError> decode_rgba(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return tl::unexpected(PictureError{PictureError::Unsupported{}});
    png_image image;
    // libpng requires the structure zeroed and the version set before reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    const ImageGuard guard{&image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return tl::unexpected(PictureError{PictureError::Damaged{image.message}});
    }
    if (image.width == 0 || image.height == 0 || image.width > limits.max_side || image.height > limits.max_side) {
        return tl::unexpected(PictureError{PictureError::TooLarge{pictures::too_large::kSide}});
    }
    // Widened first, since the product can overflow 32 bits.
    const std::uint64_t size = std::uint64_t(image.width) * image.height * 4;
    if (size > limits.max_bytes)
        return tl::unexpected(PictureError{PictureError::TooLarge{pictures::too_large::kMemory}});
    image.format = PNG_FORMAT_RGBA;
    // With nothrow, a refused allocation gives null and is reported as TooLarge.
    RgbaPicture out{image.width, image.height, std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size])};
    if (!out.pixels) return tl::unexpected(PictureError{PictureError::TooLarge{pictures::too_large::kMemory}});
    // A row stride of 0 means tightly packed rows, which is what the size above counts.
    if (!png_image_finish_read(&image, nullptr, out.pixels.get(), 0, nullptr)) {
        return tl::unexpected(PictureError{PictureError::Damaged{image.message}});
    }
    return out;
}

}  // namespace raster_core
