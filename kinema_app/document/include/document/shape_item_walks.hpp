#pragma once
// Walks over a shape layer's item tree, depth first in list order, into groups only.

#include <cstddef>
#include <string>
#include <vector>

#include "model/shape.hpp"

namespace document {

// One item of the tree as the shape inspector lists it.
struct ShapeItemRow {
    std::vector<std::size_t> path;  // the item's index in its list at every level, top first
    std::string label;  // as `shape_item_label` names it
    std::size_t depth = 0;  // 0 for the top list, one more inside each group
    bool operator==(const ShapeItemRow&) const = default;
};

// Appends a row for every item of the tree below `items`, each directly before the rows of
// its group's contents. `path` and `depth` are those of the list's owner: empty and 0 for
// a layer's top list.
void flatten_shape_items(const std::vector<model::ShapeItem>& items, const std::vector<std::size_t>& path,
                         std::size_t depth, std::vector<ShapeItemRow>& rows);

// Every fill and stroke with a solid paint, however deep, becomes the constant `color`
// (its keys are dropped); gradients and every other item are left as they are.
void set_solid_paint_color(std::vector<model::ShapeItem>& items, const model::Color& color);

}  // namespace document
