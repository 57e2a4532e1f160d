#pragma once
// Finding a shape layer's item by its path: its index in the layer's items, then the
// indices inside each nested group down to it.

#include <cstddef>
#include <span>
#include <variant>

#include "model/project.hpp"

namespace document {

// The list in `items` (a list of shape items, const or not) that holds the item `path`
// names, walking through groups only; null for an empty path, an index past its list or a
// step through an item that is not a group.
template <class Items>
Items* list_holding_item(Items& items, std::span<const std::size_t> path) {
    if (path.empty()) return nullptr;
    Items* list = &items;
    for (std::size_t step : path.first(path.size() - 1)) {
        if (step >= list->size()) return nullptr;
        auto* group = std::get_if<model::Group>(&(*list)[step].v);
        if (!group) return nullptr;
        list = &group->items;
    }
    return path.back() < list->size() ? list : nullptr;
}

// The item `path` names in `layer`, or null, also when the layer is not a shape layer.
inline const model::ShapeItem* item_at_path(const model::Layer& layer, std::span<const std::size_t> path) {
    const auto* shape = std::get_if<model::content::Shape>(&layer.content);
    if (!shape) return nullptr;
    const auto* list = list_holding_item(shape->items, path);
    return list ? &(*list)[path.back()] : nullptr;
}

}  // namespace document
