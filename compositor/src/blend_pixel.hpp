#pragma once
// One pixel laid onto another in a blend mode: linear light, premultiplied, four channels.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "hash.hpp"
#include "model/layer.hpp"
#include "raster-core/blend.hpp"

namespace compositor {

using model::BlendMode;

inline constexpr std::uint32_t kDissolveSeed = 0x5EED;

// Which way a blend mode lays a pixel: plain over, dissolve's chosen over, or the blend formula.
enum class BlendPath { Over, Dissolve, Formula };

inline BlendPath blend_path(BlendMode mode) {
    if (mode == BlendMode::PassThrough || mode == BlendMode::Normal) return BlendPath::Over;
    return mode == BlendMode::Dissolve ? BlendPath::Dissolve : BlendPath::Formula;
}

// Lays the source pixel s onto the pixel d, which is the frame pixel (x, y).
template <BlendPath P>
inline void blend_pixel(float* d, const float* s, BlendMode mode, std::size_t x, std::size_t y) {
    float as = s[3];
    if (!(as > 0)) return;
    float k = 1;
    if constexpr (P == BlendPath::Dissolve) {
        if (hash01(std::uint32_t(x), std::uint32_t(y), kDissolveSeed) >= as) return;
        k = 1 / as;
        as = 1;
    }
    const float ab = d[3];
    if (P != BlendPath::Formula || !(ab > 0)) {
        for (int c = 0; c < 3; ++c) d[c] = (1 - as) * d[c] + k * s[c];
        d[3] = ab * (1 - as) + as;
        return;
    }
    const float sa = std::fmax(as, 1e-12f);
    const float cs[3] = {s[0] / sa, s[1] / sa, s[2] / sa};
    const float cb[3] = {d[0] / ab, d[1] / ab, d[2] / ab};
    float bl[3];
    raster_core::blend_channels(mode, raster_core::ColorMode::Rgb, cb, cs, bl, 3);
    for (int c = 0; c < 3; ++c) d[c] = (as * ((1 - ab) * cs[c]) + (1 - as) * d[c]) + (as * ab) * bl[c];
    d[3] = (as + ab) - as * ab;
}

}  // namespace compositor
