#pragma once
// Conversions to 32-bit pixel coordinates that saturate at the ends of the range, and
// floats limited to a range.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/saturate.hpp"

namespace raster_core {

inline std::int32_t clamp_i32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// NaN gives 0.
inline std::int32_t saturate_i32(double v) { return clamp_i32(platform::saturate_i64(v)); }

// v limited to [lo, hi]; NaN gives lo.
inline float limit(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

}  // namespace raster_core
