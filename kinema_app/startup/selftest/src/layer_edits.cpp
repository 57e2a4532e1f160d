/*
 * Changes layers in place and reports a refused edit as a Refusal value. An edit first turns its
 * ids into a writable layer, then tests its own limits, and writes the field last, so a refusal
 * comes back before that field is touched. The parent edit also walks the chain of parents, which
 * keeps new links from closing a ring.
 */
#include "layer_edits.hpp"

#include <cstddef>
#include <optional>
#include <utility>

#include "model/edit_access.hpp"

namespace startup::selftest {

namespace {

using animation::Refusal;

constexpr std::size_t kMaxLayerMasks = 64;
constexpr std::size_t kMaxLayerEffects = 64;
constexpr int kMaxParentLinks = 64;

struct Editable {
    model::Layer* layer = nullptr;  // null when `refusal` says why not
    Refusal refusal = Refusal::Done;
};

// The order of the tests decides which refusal wins: a missing composition, then a missing layer,
// then the lock. The lock is read before mut is called, so a locked layer is not opened for
// writing.
Editable find_editable(model::Comps& comps, std::uint64_t composition, std::uint64_t layer) {
    const std::size_t c = model::position_of(comps, composition);
    if (c == comps.size()) return {nullptr, Refusal::NoComp};
    const std::size_t l = model::position_of(comps[c].layers, layer);
    if (l == comps[c].layers.size()) return {nullptr, Refusal::NoLayer};
    if (comps[c].layers[l].locked) return {nullptr, Refusal::Locked};
    return {&model::mut(model::mut(comps, c).layers, l), Refusal::Done};
}

const model::Layer* find_in(const model::Composition& comp, std::uint64_t layer) {
    const std::size_t l = model::position_of(comp.layers, layer);
    return l == comp.layers.size() ? nullptr : &comp.layers[l];
}

// Loop when the chain of parents starting at `parent` meets `child` or goes on past the
// limit of links, NoLayer when a link names no layer.
Refusal parent_chain_refusal(const model::Composition& comp, std::uint64_t child, std::uint64_t parent) {
    std::optional<std::uint64_t> link = parent;
    for (int links = 0; link; ++links) {
        // Compared before the lookup, so a chain that comes back to `child` is Loop even when no
        // layer has that id.
        if (*link == child) return Refusal::Loop;
        const model::Layer* layer = find_in(comp, *link);
        if (layer == nullptr) return Refusal::NoLayer;
        // `links` counts the steps taken above `parent`. At 64 the walk stands on the 65th layer,
        // which is accepted only if it has no parent. The bound also ends the walk when the layers
        // above already form a ring that leaves `child` out.
        if (layer->parent && links == kMaxParentLinks) return Refusal::Loop;
        link = layer->parent;
    }
    return Refusal::Done;
}

}  // namespace

model::Layer* find_layer(model::Comps& comps, std::uint64_t composition, std::uint64_t layer) {
    const std::size_t c = model::position_of(comps, composition);
    if (c == comps.size()) return nullptr;
    const std::size_t l = model::position_of(comps[c].layers, layer);
    if (l == comps[c].layers.size()) return nullptr;
    return &model::mut(model::mut(comps, c).layers, l);
}

Refusal add_mask(model::Comps& comps, std::uint64_t composition, std::uint64_t layer, model::Mask mask) {
    const Editable found = find_editable(comps, composition, layer);
    if (found.layer == nullptr) return found.refusal;
    // A layer with 63 masks takes one more; with 64 it is refused and the list stays as it was.
    if (found.layer->masks.size() >= kMaxLayerMasks) return Refusal::Invalid;
    found.layer->masks.push_back(std::move(mask));
    return Refusal::Done;
}

Refusal add_effect(model::Comps& comps, std::uint64_t composition, std::uint64_t layer, model::Effect effect) {
    const Editable found = find_editable(comps, composition, layer);
    if (found.layer == nullptr) return found.refusal;
    if (found.layer->effects.size() >= kMaxLayerEffects) return Refusal::Invalid;
    found.layer->effects.push_back(model::EffectNode{true, std::move(effect)});
    return Refusal::Done;
}

// The chain is checked before the child is looked up, so a missing parent is reported ahead of a
// locked child. If B already has the parent A, making B the parent of A walks from B to A, meets
// the child and answers Loop.
Refusal set_parent(model::Comps& comps, std::uint64_t composition, std::uint64_t child, std::uint64_t parent) {
    const std::size_t c = model::position_of(comps, composition);
    if (c == comps.size()) return Refusal::NoComp;
    if (child == parent) return Refusal::Loop;
    if (const Refusal chain = parent_chain_refusal(comps[c], child, parent); chain != Refusal::Done) return chain;
    const Editable found = find_editable(comps, composition, child);
    if (found.layer == nullptr) return found.refusal;
    found.layer->parent = parent;
    return Refusal::Done;
}

}  // namespace startup::selftest
