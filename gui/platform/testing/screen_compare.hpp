#pragma once
// How far a picture of a real display is from what the painter drew: the pixels whose
// colour (alpha aside) differs by more than a rounding step in some channel.

#include <cstddef>
#include <cstdlib>

#include "gui/platform/platform.hpp"

namespace gui::testing {

// Every pixel when the two pictures differ in size.
inline std::size_t differing_pixels(const BgraImage& a, const BgraImage& b) {
    if (a.width != b.width || a.height != b.height) return std::size_t(-1);
    constexpr int kRoundingStep = 24;
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < a.bytes.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a.bytes[i + c]) - int(b.bytes[i + c])) > kRoundingStep) {
                ++differing;
                break;
            }
        }
    }
    return differing;
}

}  // namespace gui::testing
