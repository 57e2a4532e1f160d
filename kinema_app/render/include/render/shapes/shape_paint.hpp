#pragma once
// A shape item's paint evaluated at a time into the vector document's paint.

#include "model/shape.hpp"
#include "model/vector/paint.hpp"

namespace render {

// Solid colours and gradient stops clamped to 0..1 (NaN as 0), at most 256 stops, a
// radial gradient's end moved to the right of its start by their distance.
model::vector::Paint evaluate_paint(const model::Paint& paint, double t);

}  // namespace render
