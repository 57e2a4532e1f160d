#pragma once
// The property table of a layer: one row per animatable property it has right now, in
// the order the timeline and the inspectors show them.

#include <string_view>
#include <vector>

#include "document/property_rows.hpp"
#include "model/layer.hpp"
#include "model/shape.hpp"

namespace editor::commands {

// Transform and time rows, source rows by content, text and animator rows, shape rows,
// mask rows, then the rows of every catalogued effect. Labels in the UI language in force.
std::vector<document::PropertyRow> list_layer_properties(const model::Layer& layer);

// Appends the rows of the shape items whose JSON array sits at `prefix`, groups' children
// after the group's own rows.
void list_shape_item_properties(const std::vector<model::ShapeItem>& items, std::string_view prefix,
                                std::vector<document::PropertyRow>& rows);

}  // namespace editor::commands
