#pragma once
// Moving a 3-vector property in x and y, as drags and aligning do.

#include "animation/key.hpp"
#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "model/layer.hpp"

namespace document {

// Adds (dx, dy) to a 3-vector property at layer time t, z kept, keyed as `ease` when the
// property has keys; Invalid for a non-finite shift.
animation::Refusal shift_xy(model::Prop<animation::Vec3>& prop, animation::Vec2 delta, animation::Interp ease,
                            double t);

}  // namespace document
