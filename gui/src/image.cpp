/*
 * Reads one pixel from tightly packed rows of blue, green, red and alpha bytes as a number with
 * alpha on top, or 0 outside the image.
 */
#include "gui/platform/platform.hpp"

namespace gui {

std::uint32_t BgraImage::pixel(std::uint32_t x, std::uint32_t y) const {
    if (x >= width || y >= height) return 0;
    const std::size_t at = (std::size_t(y) * width + x) * 4;
    return std::uint32_t(bytes[at + 3]) << 24 | std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 1]) << 8 |
           bytes[at];
}

}  // namespace gui
