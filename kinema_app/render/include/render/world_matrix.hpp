#pragma once
// A layer's matrix from its own space to the composition's world at a composition time,
// through its parent chain (the layer and at most 64 ancestors; a missing parent or a
// repeat ends the chain). Cached per (position, time key) in the scope; a result with an
// entry that is not finite is the identity.

#include <array>
#include <cstddef>

#include "model/scene/layer_ancestors.hpp"
#include "render/scope.hpp"

namespace render {

// The layer and as many ancestors as move a drawn layer.
inline constexpr std::size_t kMaxChain = model::scene::kMostAncestors + 1;

// The layer's position followed by its ancestors', nearest first.
struct ParentChain {
    std::array<std::size_t, kMaxChain> positions{};
    std::size_t length = 0;
};

ParentChain parent_chain(const CompEvalScope& scope, std::size_t position);

Mat4 layer_world_matrix(CompEvalScope& scope, std::size_t position, double t);

}  // namespace render
