#pragma once
// The pure colour of a hue, as colorize tints with it on both paths.

#include <cmath>

#include "color_steps.hpp"
#include "units.hpp"

namespace compositor {

inline Colour3 hue_rgb(float hue) {
    float h = std::fmod(hue, 360.0f);
    if (h < 0) h += 360;
    h = h / 60;
    const float x = 1 - std::fabs(h - 2 * std::trunc(0.5f * h) - 1);
    switch (to_u32(h)) {
        case 0: return {1, x, 0};
        case 1: return {x, 1, 0};
        case 2: return {0, 1, x};
        case 3: return {0, x, 1};
        case 4: return {x, 0, 1};
        default: return {1, 0, x};
    }
}

}  // namespace compositor
