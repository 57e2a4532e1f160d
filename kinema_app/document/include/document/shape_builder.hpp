#pragma once
// The filled shape group that a new shape layer holds.

#include <cstdint>
#include <string>

#include "model/project.hpp"
#include "model/shape.hpp"

namespace document {

enum class ShapeKind : std::uint8_t { Rectangle = 0, Ellipse = 1, Polygon = 2, Star = 3 };

// A group at (x, y) holding a shape of size |w| by |h| (polygon and star: the radius half
// the smaller side) and a solid fill of `fill`.
model::ShapeItem new_shape_layer(ShapeKind kind, model::Color fill, double x, double y, double w, double h);

// A shape layer named `name` holding one such group of `kind`, centred in the composition,
// its side 0.3 of the composition's shorter side.
model::Layer new_centred_shape_layer(const model::Composition& comp, ShapeKind kind, model::Color fill,
                                     std::string name);

}  // namespace document
