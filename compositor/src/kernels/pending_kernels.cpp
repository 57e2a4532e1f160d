// Kinds whose kernels are still to come leave the picture as it is.

#include "compositor/effect_op.hpp"

namespace compositor::ops {

void Paint::apply(FloatImage&, const EffectContext&) const {}
void Particles::apply(FloatImage&, const EffectContext&) const {}
void Timecode::apply(FloatImage&, const EffectContext&) const {}

}  // namespace compositor::ops
