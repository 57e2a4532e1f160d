#pragma once
// A layer's effect as the compositor's operation at one instant: every animated parameter
// sampled at the time and forced into the range the drawing code accepts. Pure; any
// number of render threads may call it at once.

#include "compositor/effect_op_fwd.hpp"
#include "model/effect_fwd.hpp"

namespace compositor {

// Exactly one operation per effect; never fails. Echo, posterize-time and cutout give the
// pass-through operation; tint and tritone share one, told apart by their colour count.
EffectOp effect_op_at(const model::Effect& effect, double t);

}  // namespace compositor
