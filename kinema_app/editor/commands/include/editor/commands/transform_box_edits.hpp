#pragma once
// Two rewrites of one layer's transform from its content box: fill the composition with
// it, or put the transform back to neutral with the content centred. Both refuse with
// NoComp, NoLayer or Locked (in that order) and then leave the compositions unchanged.

#include <cstdint>

#include "animation/refusal.hpp"
#include "document/layer_property_edits.hpp"
#include "model/project.hpp"

namespace editor::commands {

// Anchor at the box centre, position at the composition centre, scale the largest
// uniform factor that keeps the box inside the frame, rotation 0, all four constant and
// without expressions. Nothing for a box without width or height, or whose size is not a
// number.
animation::Refusal fit_layer_to_comp(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                     document::LayerBox box);

// Every transform property a constant: anchor at the box centre, position at the
// composition centre, unit scale, no rotation or orientation, opaque. Only the position
// keeps its expression.
animation::Refusal reset_layer_transform(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                         document::LayerBox box);

}  // namespace editor::commands
