#pragma once
// The outlines of the parametric geometry items at a time.

#include "model/shape.hpp"
#include "render/shapes/shape_paths.hpp"

namespace render {

Path rect_item_path(const model::shape::Rect& rect, double t);
Path ellipse_item_path(const model::shape::Ellipse& ellipse, double t);
Path star_item_path(const model::shape::Star& star, double t);

}  // namespace render
