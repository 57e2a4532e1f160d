#pragma once
// The layer edits the checks make beside the document operations: a mask, a parent and an
// effect added by the document's rules, and a layer found for a direct change of one field.

#include <cstdint>

#include "animation/refusal.hpp"
#include "model/project.hpp"

namespace startup::selftest {

// The layer, ready for writing, or null when the composition or the layer is missing.
model::Layer* find_layer(model::Comps& comps, std::uint64_t composition, std::uint64_t layer);

// Appends the mask after the layer's masks. NoComp, NoLayer, Locked, then Invalid for a
// layer that holds 64 masks.
animation::Refusal add_mask(model::Comps& comps, std::uint64_t composition, std::uint64_t layer, model::Mask mask);

// Appends the effect, enabled, after the layer's effects. NoComp, NoLayer, Locked, then
// Invalid for a layer that holds 64 effects.
animation::Refusal add_effect(model::Comps& comps, std::uint64_t composition, std::uint64_t layer,
                              model::Effect effect);

// Makes `parent` the parent of `child`, whose own transform then counts in the parent's
// space. NoComp; Loop for a layer made its own parent, for a chain of parents above
// `parent` that meets `child` or goes on past 64 links; NoLayer for a missing layer of
// that chain or a missing child; Locked for a locked child.
animation::Refusal set_parent(model::Comps& comps, std::uint64_t composition, std::uint64_t child,
                              std::uint64_t parent);

}  // namespace startup::selftest
