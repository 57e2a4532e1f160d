#pragma once
// The area a stroke covers when the rasteriser's stroker cannot draw it: strokes aligned
// inside or outside their path, strokes whose width varies along the path, and strokes
// ending in arrowheads.

#include "model/vector/paint.hpp"
#include "model/vector/values.hpp"
#include "platform/geometry/segment.hpp"
#include "raster-core/path_cleanup.hpp"

namespace raster_core {

// The covered region in the path's own coordinates, to be filled with the non-zero rule:
// the stroke band (the stroker's outline, or a band sampled along the path under a width
// profile), cut to one side of the filled path for inside and outside alignment, united
// with the arrowheads of open subpaths. Empty for a refused or empty path, a width that
// is not a positive finite number, or parts too finely curved to be combined.
Path stroke_area(const model::vector::Stroke& stroke, const Path& path, model::vector::FillRule rule);

// The closed outline of one arrowhead whose local x axis runs along `direction` from the
// line's end at `tip`; its size follows the scale (limited to 0.1..20) and the width.
Path arrowhead_path(model::vector::ArrowKind kind, platform::geometry::Point tip, platform::geometry::Point direction,
                    double scale, double width);

// The unit tangent at t; along the chord where the derivative vanishes, (1, 0) where
// that vanishes too.
platform::geometry::Point segment_unit_tangent(const platform::geometry::Segment& segment, double t);

}  // namespace raster_core
