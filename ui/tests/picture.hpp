#pragma once
// Reading a few pixels of a painted window picture.

#include <cstdint>

#include "gui/geometry.hpp"
#include "gui/platform/platform.hpp"

namespace ui::testing {

inline int red(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xff); }
inline int green(std::uint32_t argb) { return static_cast<int>((argb >> 8) & 0xff); }
inline int blue(std::uint32_t argb) { return static_cast<int>(argb & 0xff); }

inline std::uint32_t pixel_at(const gui::BgraImage& img, float x, float y) {
    return img.pixel(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
}

// How many pixels inside `area` have a red channel below `below` (text drawn in a dark
// colour on a light ground).
inline int dark_pixels(const gui::BgraImage& img, gui::Bounds area, int below = 0x80) {
    int n = 0;
    for (float y = area.top(); y < area.bottom(); ++y) {
        for (float x = area.left(); x < area.right(); ++x) n += red(pixel_at(img, x, y)) < below;
    }
    return n;
}

}  // namespace ui::testing
