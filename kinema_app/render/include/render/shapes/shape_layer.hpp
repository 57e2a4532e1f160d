#pragma once
// The drawing of a shape layer: its items evaluated at a layer time and turned into one
// vector document with the viewport that holds every painted path.

#include <optional>
#include <span>

#include "model/scene/source.hpp"
#include "model/shape.hpp"

namespace render {

// The shapes source of the items at layer time `t`; none when nothing visible and bounded
// is painted or the viewport would be empty or wider or taller than 1e6.
std::optional<model::scene::ShapeSource> evaluate_shape_layer(std::span<const model::ShapeItem> items, double t);

}  // namespace render
