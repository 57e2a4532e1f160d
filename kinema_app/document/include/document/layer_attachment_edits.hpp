#pragma once
// Edits that attach something to one layer: a mask, an effect or a parent. Each takes the
// compositions of a project copy and refuses before it changes anything; a refused edit
// leaves the compositions unchanged.

#include <cstddef>
#include <cstdint>

#include "animation/refusal.hpp"
#include "model/project.hpp"

namespace document {

// The most masks one layer holds.
inline constexpr std::size_t kMaxLayerMasks = 64;

// Appends the mask after the layer's masks. NoComp, NoLayer, Locked, then Invalid for a
// layer that holds kMaxLayerMasks masks.
animation::Refusal add_mask(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, model::Mask mask);

// Appends the effect, enabled, after the layer's effects. NoComp, NoLayer, Locked, then
// Invalid for a layer that holds model::kMaxLayerEffects effects.
animation::Refusal add_effect(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, model::Effect effect);

// Makes `parent` the parent of `child`, whose own transform then counts in the parent's
// space. NoComp; Loop for a layer made its own parent, for a chain of parents above
// `parent` that meets `child` or goes on past kMaxParentDepth links; NoLayer for a missing
// layer of that chain or a missing child; Locked for a locked child.
animation::Refusal set_parent(model::Comps& comps, std::uint64_t comp_id, std::uint64_t child, std::uint64_t parent);

}  // namespace document
