#pragma once
// A wiggling zigzag line across a 1920-pixel-wide picture.

#include <cstdint>

#include "model/shape.hpp"

namespace document {

// A group of a nine-point zigzag 40 pixels either side of `y0`, a wiggle with `seed` and a
// wide, round, half-transparent stroke of `color`.
model::ShapeItem wavy_stroke_group(model::Color color, std::uint32_t seed, double y0);

}  // namespace document
