#pragma once
// The layer a layer edit addresses, found through the checks every such edit makes first.

#include <cstddef>
#include <cstdint>

#include "animation/refusal.hpp"
#include "model/edit_access.hpp"
#include "model/project.hpp"

namespace document {

struct EditableLayer {
    model::Layer* layer = nullptr;  // null when `refusal` says why not
    animation::Refusal refusal = animation::Refusal::Done;
};

// Whether a locked layer may be changed.
enum class WhenLocked : std::uint8_t { Refuse, Allow };

// NoComp, NoLayer or Locked (unless `locked` allows it), in that order, else the layer,
// ready for writing. A refusal leaves the compositions untouched.
inline EditableLayer find_editable_layer(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                         WhenLocked locked = WhenLocked::Refuse) {
    const std::size_t c = model::position_of(comps, comp_id);
    if (c == comps.size()) return {nullptr, animation::Refusal::NoComp};
    const model::Layers& layers = comps[c].layers;
    const std::size_t l = model::position_of(layers, layer_id);
    if (l == layers.size()) return {nullptr, animation::Refusal::NoLayer};
    if (layers[l].locked && locked == WhenLocked::Refuse) return {nullptr, animation::Refusal::Locked};
    return {&model::mut(model::mut(comps, c).layers, l), animation::Refusal::Done};
}

}  // namespace document
