#pragma once
// The walk over a shape layer's items: geometry adds paths to one path table, fills and
// strokes record which of the paths met so far they paint, groups transform what their
// items made, and modifiers and repeaters rewrite the paths and paints before them.
//
// Paints hold path indices, so a modifier that rewrites a path in place changes what
// every paint referring to it draws. Runs on the evaluating thread; nothing is shared.

#include <cstddef>
#include <span>
#include <variant>
#include <vector>

#include "animation/values.hpp"
#include "model/shape.hpp"
#include "model/vector/paint.hpp"
#include "render/shapes/shape_paths.hpp"

namespace render {

// Lists nested deeper than this evaluate to nothing.
inline constexpr unsigned kMaxShapeDepth = 32;

struct FillStyle {
    model::vector::Paint paint;
    model::vector::FillRule rule = model::vector::FillRule::NonZero;
};

// One painted set of paths. The paths are already transformed in the table; `transform`
// is kept for the paint and for scaling stroke widths.
struct ShapePaint {
    std::variant<FillStyle, model::vector::Stroke> style;
    std::vector<std::size_t> paths;
    double opacity = 1;
    Affine transform;
};

// What one list of items hands on: the paths it made (pending, in order) and its paints,
// topmost first.
struct ShapeGroupResult {
    std::vector<std::size_t> paths;
    std::vector<ShapePaint> paints;
};

// The state of one evaluation, shared by every nesting level. Indices into `paths` stay
// valid while it runs.
struct ShapeEval {
    std::vector<Path> paths;
    double time = 0;  // layer time at which every animated field is sampled
};

ShapeGroupResult evaluate_shape_items(ShapeEval& eval, std::span<const model::ShapeItem> items, unsigned depth);

// Straight lines where both tangents of a side are zero, cubics elsewhere; a closed list
// ends with the side back to its first vertex and a close.
Path path_from_vertices(std::span<const animation::Vertex> vertices, bool closed);

// The paint as drawn under `m`: a gradient's own transform is put after `m`.
model::vector::Paint paint_with_transform(const model::vector::Paint& paint, const Affine& m);

}  // namespace render
