/*
 * Adds masks and effects to a layer and links layers to parents. Each edit does all its checks
 * first and changes the layer last, so a refusal leaves the composition as it was. The caller
 * learns the outcome from the returned `Refusal`, where `Done` means the change was made.
 */
#include "document/layer_attachment_edits.hpp"

#include <optional>
#include <utility>

#include "document/editable_layer.hpp"
#include "document/gestures/world_transform.hpp"
#include "model/edit_access.hpp"
#include "model/limits.hpp"

namespace document {

using animation::Refusal;

namespace {

const model::Layer* find_in(const model::Composition& comp, std::uint64_t layer) {
    // `position_of` gives the list's size for an id that is not there, which becomes null here.
    const std::size_t l = model::position_of(comp.layers, layer);
    return l == comp.layers.size() ? nullptr : &comp.layers[l];
}

// Loop when the chain of parents starting at `parent` meets `child` or, with the child's own
// link, goes on past the links a layer's place is worked out through; NoLayer when a link
// names no layer.
Refusal parent_chain_refusal(const model::Composition& comp, std::uint64_t child, std::uint64_t parent) {
    std::optional<std::uint64_t> link = parent;
    for (int links = 0; link; ++links) {
        if (*link == child) return Refusal::Loop;
        const model::Layer* layer = find_in(comp, *link);
        if (layer == nullptr) return Refusal::NoLayer;
        // `links + 1` counts the links from the child to this layer, its own new link included.
        // Were the limit 3, child to A to B to C would pass if C has no parent, and be a `Loop` if
        // it has one. The limit also ends the walk when the parents already form a ring without
        // the child.
        if (layer->parent && links + 1 == kMaxParentDepth) return Refusal::Loop;
        link = layer->parent;
    }
    return Refusal::Done;
}

}  // namespace

Refusal add_mask(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, model::Mask mask) {
    const EditableLayer found = find_editable_layer(comps, comp_id, layer_id);
    if (found.layer == nullptr) return found.refusal;
    // A layer already holding `kMaxLayerMasks` masks is full; the mask is dropped and the list
    // stays as it is.
    if (found.layer->masks.size() >= kMaxLayerMasks) return Refusal::Invalid;
    found.layer->masks.push_back(std::move(mask));
    return Refusal::Done;
}

Refusal add_effect(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, model::Effect effect) {
    const EditableLayer found = find_editable_layer(comps, comp_id, layer_id);
    if (found.layer == nullptr) return found.refusal;
    if (found.layer->effects.size() >= model::kMaxLayerEffects) return Refusal::Invalid;
    found.layer->effects.push_back(model::EffectNode{true, std::move(effect)});
    return Refusal::Done;
}

Refusal set_parent(model::Comps& comps, std::uint64_t comp_id, std::uint64_t child, std::uint64_t parent) {
    const std::size_t c = model::position_of(comps, comp_id);
    if (c == comps.size()) return Refusal::NoComp;
    if (child == parent) return Refusal::Loop;
    // Checked before the link is set, as following parents afterwards could run in a circle. If
    // B's parent is A, making B the parent of A meets A at the second step and is refused.
    if (const Refusal chain = parent_chain_refusal(comps[c], child, parent); chain != Refusal::Done) return chain;
    // Only the child is changed, so only it goes through `find_editable_layer`; the parent need
    // only exist in the same composition.
    const EditableLayer found = find_editable_layer(comps, comp_id, child);
    if (found.layer == nullptr) return found.refusal;
    found.layer->parent = parent;
    return Refusal::Done;
}

}  // namespace document
