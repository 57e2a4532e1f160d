#pragma once
// The layer a layer edit addresses, found through the checks every such edit makes first.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "animation/refusal.hpp"
#include "model/project.hpp"

namespace document {

struct EditableLayer {
    model::Layer* layer = nullptr;  // null when `refusal` says why not
    animation::Refusal refusal = animation::Refusal::Done;
};

// NoComp, NoLayer or Locked, in that order, else the layer.
inline EditableLayer find_editable_layer(std::vector<model::Composition>& comps, std::uint64_t comp_id,
                                         std::uint64_t layer_id) {
    const auto comp = std::find_if(comps.begin(), comps.end(), [&](const auto& c) { return c.id == comp_id; });
    if (comp == comps.end()) return {nullptr, animation::Refusal::NoComp};
    const auto layer =
        std::find_if(comp->layers.begin(), comp->layers.end(), [&](const auto& l) { return l.id == layer_id; });
    if (layer == comp->layers.end()) return {nullptr, animation::Refusal::NoLayer};
    if (layer->locked) return {nullptr, animation::Refusal::Locked};
    return {&*layer, animation::Refusal::Done};
}

}  // namespace document
