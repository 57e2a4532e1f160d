#pragma once
// The names under which the timeline and the inspectors list a shape layer's items.

#include <string>

#include "model/shape.hpp"

namespace document {

// A group's own name when it has one, else the name of the item's kind in the UI language
// in force (rectangles, ellipses, polygons and stars share the new shape groups' names).
std::string shape_item_label(const model::ShapeItem& item);

}  // namespace document
