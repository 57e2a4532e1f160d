#pragma once
// Where the points of a shape layer's path item lie in the composition.

#include <cstddef>
#include <cstdint>
#include <span>

#include "document/gestures/affine2.hpp"
#include "model/project.hpp"

namespace editor::commands {

// The layer's world transform at composition time `time`, followed inwards by the
// transforms of the groups that `item` (the item's index, then the indices inside each
// group) leads through. The walk stops where the path leaves a list or meets an item that
// is not a group; a layer that is not a shape layer gives its world transform.
document::Affine2 shape_path_transform(const model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                       std::span<const std::size_t> item, double time);

}  // namespace editor::commands
