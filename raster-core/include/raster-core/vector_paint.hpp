#pragma once
// The paint of a fill or stroke of a vector node, set up in the rasteriser: solid
// colours, linear and radial gradients with cleaned-up stops and midpoints, freeform
// gradients rendered into a small picture, and pattern tiles rendered once per render
// and size and repeated.

#include "model/vector/paint.hpp"
#include "raster-core/path_cleanup.hpp"
#include "raster-core/render_context.hpp"

namespace raster_core {

// Budgets of one top-level render, pattern tiles and instances together.
inline constexpr std::uint64_t kMaxRenderedChildren = 100000;
inline constexpr std::uint64_t kMaxPatternPixels = 67108864;  // 64 Mi

// Sets the paint for drawing `path` (in local coordinates, which `transform` maps to
// pixels) at the opacity. False when nothing is to be drawn: no opacity, an empty
// freeform gradient, a missing pattern, an exhausted budget or a refused nesting.
bool set_node_paint(RenderContext& context, const model::vector::Paint& paint, const Path& path,
                    const model::vector::Affine& transform, float opacity);

}  // namespace raster_core
