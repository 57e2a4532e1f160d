#pragma once
// The items that rewrite the paths and paints made before them in their list: each
// acts on the pending paths of `level`, in pending order.

#include "model/shape.hpp"
#include "render/shapes/shape_items.hpp"

namespace render {

void apply_trim(ShapeEval& eval, const ShapeGroupResult& level, const model::shape::Trim& trim);
void apply_offset(ShapeEval& eval, const ShapeGroupResult& level, const model::shape::Offset& offset);
void apply_wiggle(ShapeEval& eval, const ShapeGroupResult& level, const model::shape::Wiggle& wiggle);
void apply_round_corners(ShapeEval& eval, const ShapeGroupResult& level, const model::shape::RoundCorners& round);

// Replaces the level's paths and paints by the repeater's transformed copies.
void apply_repeater(ShapeEval& eval, ShapeGroupResult& level, const model::Repeater& repeater);

}  // namespace render
