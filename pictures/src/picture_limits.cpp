/*
 * Checks a picture's size against the limits on sides, then pixels, then bytes, and names the
 * first limit it breaks.
 */
#include "pictures/picture_limits.hpp"

#include <limits>

namespace pictures {

tl::expected<void, PictureError> check_picture_size(std::uint64_t width, std::uint64_t height,
                                                    std::uint64_t bytes_per_pixel, const PictureLimits& limits) {
    const auto too_large = [](std::string_view why) {
        return tl::unexpected(PictureError{PictureError::TooLarge{why}});
    };
    if (width > limits.max_width || height > limits.max_height) return too_large(too_large::kSide);
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    // Both sides fit in 32 bits here, so their product fits in 64.
    const std::uint64_t pixels = width * height;
    if (pixels > limits.max_pixels) return too_large(too_large::kPixels);
    // Dividing first keeps the product in the next test from wrapping. Zero bytes per pixel skips
    // this and counts as no memory.
    if (bytes_per_pixel != 0 && pixels > kMax / bytes_per_pixel) return too_large(too_large::kMemory);
    if (pixels * bytes_per_pixel > limits.max_bytes) return too_large(too_large::kMemory);
    return {};
}

}  // namespace pictures
