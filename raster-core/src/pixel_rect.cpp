/*
 * Widens a rectangle by a margin on its four sides, computing in 64 bits so that edges near the
 * limit clamp instead of overflowing.
 */
#include "raster-core/pixel_rect.hpp"

#include "saturating.hpp"

namespace raster_core {

PixelRect grow_rect(const PixelRect& r, std::int32_t margin) {
    // A margin would give an empty rectangle an area.
    if (r.empty()) return r;
    return {clamp_i32(std::int64_t(r.x0) - margin), clamp_i32(std::int64_t(r.y0) - margin),
            clamp_i32(std::int64_t(r.x1) + margin), clamp_i32(std::int64_t(r.y1) + margin)};
}

}  // namespace raster_core
