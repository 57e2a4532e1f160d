#pragma once
// Vector drawings as the compositor draws them: in content coordinates, where the top-left
// corner of what is drawn is (0, 0).

#include <memory>

#include "animation/values.hpp"
#include "model/scene/source.hpp"
#include "model/vector/document.hpp"

namespace render {

// A drawing whose viewport starts at (0, 0); that corner stands for the layer point `origin`.
struct ContentShapes {
    model::scene::ShapeSource source;
    animation::Vec2 origin;
};

// `doc` shown over `viewport` (both in layer coordinates), moved into content coordinates.
ContentShapes content_shapes(std::shared_ptr<const model::vector::Document> doc, const model::vector::Rect& viewport);

}  // namespace render
