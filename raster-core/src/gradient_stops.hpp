#pragma once
// The rasteriser stops of a vector gradient.

#include <vector>

#include "canvas.hpp"
#include "model/vector/paint.hpp"

namespace raster_core {

// The stops clamped to 0..1 and sorted (equal offsets keep their order), an extra stop
// where a midpoint is off centre, alphas times the opacity; one opaque black stop when
// there are none.
std::vector<CanvasStop> gradient_stops(const std::vector<model::vector::GradientStop>& stops, float opacity);

}  // namespace raster_core
