#pragma once
// Painting the fills and strokes of a path or shape node.

#include "model/vector/paint.hpp"
#include "model/vector/values.hpp"
#include "raster-core/path_cleanup.hpp"
#include "raster-core/render_context.hpp"

namespace raster_core {

// Paints the entries in order, later ones over earlier ones: fills through the
// rasteriser's fill, plain strokes through its stroker, and strokes with alignment, a
// width profile or arrowheads as filled stroke areas. `transform` maps the path to the
// context's pixels. A path that `sanitize_path` refuses is neither filled nor stroked.
void paint_appearance(RenderContext& context, const Path& path, model::vector::FillRule rule,
                      const model::vector::Appearance& appearance, const model::vector::Affine& transform);

}  // namespace raster_core
