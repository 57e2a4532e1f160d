#pragma once
// A layer's matrix from its own space to the composition's world at a composition time,
// through its parent chain (the layer and at most 64 ancestors; a missing parent or a
// repeat ends the chain). Cached per (position, time key) in the scope; a result with an
// entry that is not finite is the identity.

#include "render/scope.hpp"

namespace render {

Mat4 layer_world_matrix(CompEvalScope& scope, std::size_t position, double t);

}  // namespace render
