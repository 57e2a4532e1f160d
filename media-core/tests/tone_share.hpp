#pragma once
// How much of a plane's power lies at one frequency, for checking decoded and resampled tones.

#include <cmath>
#include <cstdint>
#include <numbers>

#include "media-core/audio_clip.hpp"

namespace media_core::testing {

// Power of `frequency` in the plane relative to its total power (Goertzel).
inline double share_at(const AudioPlane& plane, double frequency, std::uint32_t rate) {
    const double w = 2 * std::numbers::pi * frequency / rate;
    double s1 = 0, s2 = 0, total = 0;
    for (float x : plane) {
        const double s = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
        total += double(x) * x;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 2 * power / (double(plane.size()) * total);
}

}  // namespace media_core::testing
