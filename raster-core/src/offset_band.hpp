#pragma once
// Stroke bands built by offsetting the flattened path with the polygon library, in
// place of uniting the stroker's rings: one offset side for strokes aligned inside or
// outside, both sides for centred ones.

#include <optional>

#include "model/vector/values.hpp"
#include "raster-core/path_cleanup.hpp"

namespace raster_core {

// The band of a solid stroke of `style` (its width the entry's) along `path` (sanitized,
// not empty, of exact bounds `bounds`), within `tolerance` of what the stroker's outline
// gives: centred on the path, or cut to the inside or outside of the area the path fills
// under `rule`. Nothing where offsetting cannot give that: dashes; a corner the polygon
// library's joins do not draw as the stroker does (a bevel, a miter beyond its limit, a
// line turning back on itself); a subpath that shrinks to a point; rings that cross or
// cover one another, whose inner edges the stroker's band follows.
std::optional<Path> offset_band(const Path& path, const StrokeStyle& style, model::vector::StrokeAlign align,
                                model::vector::FillRule rule, const platform::geometry::Rect& bounds, double tolerance);

}  // namespace raster_core
