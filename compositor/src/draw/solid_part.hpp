#pragma once
// How much of a solid both walks draw: one colour loses nothing but its edges' sharpness,
// so only the part an output shows is drawn, and no finer than it appears there.

#include <cstdint>
#include <optional>

#include "compositor/render_graph.hpp"

namespace compositor {

// Whole pixels of a solid at `scale` pixels per layer unit; the top-left one stands for
// the layer point (x, y).
struct SolidPart {
    std::uint64_t width = 0, height = 0;
    double x = 0, y = 0, scale = 1;
};

// The part of `solid` that a `width` × `height` output shows through `m` (layer units to
// output pixels): drawn no finer than it appears, with every side within `largest_side`
// and the vector content's pixel limits, and, with `crop`, cut to the output's view with
// two pixels more each side for the filter. None when nothing of it is in view.
std::optional<SolidPart> solid_part(const node::Solid& solid, const Affine& m, std::uint32_t width,
                                    std::uint32_t height, bool crop, double largest_side);

}  // namespace compositor
