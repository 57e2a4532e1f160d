#pragma once
// Frame descriptions shown in another frame: cropped to a region, scaled down, or fitted
// to an output size. The top-level layers are moved and scaled, so shapes, text and solids
// are drawn at the size they are shown: a quarter-size frame costs about a quarter. Every
// layer without a parent is hung under one invisible carrier layer that holds the scale
// and the offset. The frame is nested whole instead where that would change the picture:
// when an adjustment layer runs effects (they work in the frame's own pixels), when the
// placed frame leaves part of the output uncovered (its layers would show beyond its edges),
// and when a parent chain loops or runs too deep for the carrier to top it (such a chain
// stops short of its root at a layer that depends on where it starts).

#include <cstdint>
#include <optional>
#include <utility>

#include "compositor/evaluated_frame.hpp"

namespace render {

using compositor::EvaluatedFrame;

struct FrameRect {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const FrameRect&) const = default;
};

// `frame` drawn at `scale` with its top-left corner at (x, y) in a width × height frame.
// The layers keep their drawing order; the carrier comes last.
EvaluatedFrame placed_frame(EvaluatedFrame frame, std::uint32_t width, std::uint32_t height, double scale, double x,
                            double y);

// The region clamped into the composition (origin floored, size at least one pixel,
// clipped and ceiled) and the frame scaled by `factor` (clamped to 0.01..1; not finite, or
// 1 and more: unscaled), with the rectangle of the composition the result shows. Unscaled
// and covering the whole composition (no region, or one that holds all of it), the frame
// is returned as it is.
std::pair<EvaluatedFrame, FrameRect> crop_and_scale_comp(EvaluatedFrame frame, const std::optional<FrameRect>& region,
                                                         double factor);

// The frame scaled to fit width × height (both axes, aspect kept, never enlarged) and
// centred; the frame itself when it has that size.
EvaluatedFrame fit_frame(EvaluatedFrame frame, std::uint32_t width, std::uint32_t height);

}  // namespace render
