#pragma once
// Taps of a four-channel picture that reach past its edges.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "compositor/shared_image.hpp"
#include "platform/saturate.hpp"

namespace compositor {

// floor(v) as a tap index: saturating, 0 for NaN, and kept where taps beside it are
// still outside the picture.
inline std::int64_t tap_index(double floored, std::size_t extent) {
    return std::clamp<std::int64_t>(platform::saturate_i64(floored), -2, std::int64_t(extent));
}

// The pixel at (x, y) of a picture or a view of one; transparent outside it.
template <class Picture>
const float* pixel_or_clear(const Picture& picture, std::int64_t x, std::int64_t y) {
    static constexpr float kClear[4] = {0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= std::int64_t(picture.width) || y >= std::int64_t(picture.height)) return kClear;
    return picture.pixel(std::size_t(x), std::size_t(y));
}

}  // namespace compositor
