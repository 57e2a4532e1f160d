/*
 * Walks the nested tree of shape items, descending into groups, either to list it as rows or to
 * recolour its solid paints.
 */
#include "document/shape_item_walks.hpp"

#include <variant>

#include "document/shape_item_label.hpp"

namespace document {

namespace {

// Paint of another kind is left as it is.
void set_solid(model::Paint& paint, const model::Color& color) {
    if (auto* solid = std::get_if<model::SolidPaint>(&paint)) solid->color = color;
}

}  // namespace

void flatten_shape_items(const std::vector<model::ShapeItem>& items, const std::vector<std::size_t>& path,
                         std::size_t depth, std::vector<ShapeItemRow>& rows) {
    // One path is reused for the siblings, with only its last index changing. Called with an empty
    // path and depth 0, a group at index 1 with two children gives the paths {1}, {1, 0} and {1,
    // 1} at depths 0, 1 and 1, each parent before its children.
    std::vector<std::size_t> item_path = path;
    item_path.push_back(0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        item_path.back() = i;
        rows.push_back({item_path, shape_item_label(items[i]), depth});
        if (const auto* group = std::get_if<model::Group>(&items[i].v))
            flatten_shape_items(group->items, item_path, depth + 1, rows);
    }
}

void set_solid_paint_color(std::vector<model::ShapeItem>& items, const model::Color& color) {
    for (model::ShapeItem& item : items) {
        if (auto* group = std::get_if<model::Group>(&item.v)) set_solid_paint_color(group->items, color);
        if (auto* fill = std::get_if<model::FillItem>(&item.v)) set_solid(fill->paint, color);
        if (auto* stroke = std::get_if<model::StrokeItem>(&item.v)) set_solid(stroke->paint, color);
    }
}

}  // namespace document
