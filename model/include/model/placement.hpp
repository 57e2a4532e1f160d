#pragma once
// Where a layer's or a shape group's animated transform puts its points at a time.

#include "model/animated_types.hpp"
#include "model/vector/geometry.hpp"

namespace model {

// translate(position) · rotate(rotation) · scale · translate(−anchor), each sampled at t.
vector::Affine placement_at(const AnimVec2& anchor, const AnimVec2& position, const AnimVec2& scale,
                            const AnimAngle& rotation, double t);

}  // namespace model
