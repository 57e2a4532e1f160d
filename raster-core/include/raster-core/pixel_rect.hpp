#pragma once
// Pixel rectangles.

#include <cstddef>
#include <cstdint>

namespace raster_core {

// Half-open: [x0, x1) × [y0, y1); empty when x0 >= x1 or y0 >= y1.
struct PixelRect {
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    // 0 for an empty rectangle.
    std::size_t width() const { return empty() ? 0 : std::size_t(std::int64_t(x1) - x0); }
    std::size_t height() const { return empty() ? 0 : std::size_t(std::int64_t(y1) - y0); }
    bool contains(const PixelRect& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool operator==(const PixelRect&) const = default;
};

// Grown by `margin` on every side, saturating at the 32-bit limits; an empty rectangle
// stays as it is.
PixelRect grow_rect(const PixelRect& r, std::int32_t margin);

}  // namespace raster_core
