#pragma once
// The drawing of a shape layer: its items evaluated at a layer time and turned into one
// vector document, in content coordinates, with the viewport that holds every painted path.

#include <optional>
#include <span>

#include "model/shape.hpp"
#include "render/shapes/content_shapes.hpp"

namespace render {

// The drawing of the items at layer time `t`; none when nothing visible and bounded is
// painted or the viewport would be empty or wider or taller than 1e6.
std::optional<ContentShapes> evaluate_shape_layer(std::span<const model::ShapeItem> items, double t);

}  // namespace render
