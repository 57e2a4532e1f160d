#pragma once
// The outlines of the parametric shapes of vector-document nodes.

#include "model/vector/shape_geometry.hpp"
#include "raster-core/path_cleanup.hpp"

namespace raster_core {

// The shape's outline: where it starts, which way it runs, how its corners are rounded
// and whether it is closed are fixed per shape. Degenerate parameters give degenerate
// but valid paths.
Path shape_to_path(const model::vector::ShapeGeometry& shape);

}  // namespace raster_core
