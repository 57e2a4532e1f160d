#pragma once
// A straight-sided triangular mask for the overlay tests' layers.

#include "animation/values.hpp"
#include "model/layer.hpp"

namespace editor::paint::testing {

// Appends a closed mask through the three points of the layer's own units.
inline void add_triangle_mask(model::Layer& layer, animation::Vec2 a, animation::Vec2 b, animation::Vec2 c) {
    animation::Path triangle;
    triangle.closed = true;
    for (const animation::Vec2 p : {a, b, c}) triangle.vertices.push_back({p, {}, {}});
    layer.masks.push_back({});
    layer.masks.back().path = model::AnimPath(triangle);
}

}  // namespace editor::paint::testing
