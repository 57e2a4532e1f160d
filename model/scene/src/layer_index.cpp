/*
 * Maps layer ids to positions in a composition's layer list, so lookups need no scan of the list.
 */
#include "model/scene/layer_index.hpp"

namespace model::scene {

LayerIndex::LayerIndex(const Comp& comp) {
    positions_.reserve(comp.layers.size());
    // try_emplace keeps the first position when an id occurs twice.
    for (std::size_t i = 0; i < comp.layers.size(); ++i) positions_.try_emplace(comp.layers[i].id.value, i);
}

LayerIndex::LayerIndex(const Composition& comp) {
    positions_.reserve(comp.layers.size());
    for (std::size_t i = 0; i < comp.layers.size(); ++i) positions_.try_emplace(comp.layers[i].id, i);
}

std::optional<std::size_t> LayerIndex::position_of(std::uint64_t id) const {
    const auto it = positions_.find(id);
    if (it == positions_.end()) return std::nullopt;
    return it->second;
}

const Layer* LayerIndex::find(const Comp& comp, LayerId id) const {
    const auto at = position_of(id.value);
    // Positions are stored, not pointers, so a shorter comp yields null here.
    if (!at || *at >= comp.layers.size()) return nullptr;
    return &comp.layers[*at];
}

}  // namespace model::scene
