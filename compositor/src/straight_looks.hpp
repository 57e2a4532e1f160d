#pragma once
// The loop of the per-pixel looks on straight encoded colour.

#include <cstddef>

#include "color_steps.hpp"
#include "rows.hpp"

namespace compositor {

// Runs look(colour, x, y) on every pixel whose alpha is above 0.000001, between
// `straight` and `rejoin`; fainter pixels keep their samples.
template <class Look>
void straight_look(FloatImage& picture, const Look& look) {
    for_each_pixel(picture, [&](float* p, std::size_t x, std::size_t y) {
        if (!(p[3] > 0.000001f)) return;
        Colour3 c = straight(p);
        look(c, x, y);
        rejoin(c, p[3], p);
    });
}

}  // namespace compositor
