#pragma once
// Float samples stored in a tile's sample kind.

#include <cstdint>

#include "pictures/half_float.hpp"
#include "pictures/sample_buffer.hpp"

namespace raster_core {

// v × scale + 0.5, clamped to [0, scale] and truncated; NaN gives 0.
template <class T>
T quantize(float v, float scale) {
    const float t = v * scale + 0.5f;
    if (!(t > 0)) return 0;
    if (t >= scale) return static_cast<T>(scale);
    return static_cast<T>(t);
}

template <class T>
T from_float(float v) {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        return quantize<std::uint8_t>(v, 255.0f);
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return quantize<std::uint16_t>(v, 65535.0f);
    } else if constexpr (std::is_same_v<T, pictures::Half>) {
        return pictures::float_to_half(v);
    } else {
        return v;
    }
}

// `v` stored in `kind` and read back.
float round_trip(pictures::SampleKind kind, float v);

}  // namespace raster_core
