// Kinds whose kernels are still to come leave the picture as it is.

#include "compositor/effect_op.hpp"

namespace compositor::ops {

void Twirl::apply(FloatImage&, const EffectContext&) const {}
void Bulge::apply(FloatImage&, const EffectContext&) const {}
void Mirror::apply(FloatImage&, const EffectContext&) const {}
void RadialBlur::apply(FloatImage&, const EffectContext&) const {}
void DizoreTile::apply(FloatImage&, const EffectContext&) const {}
void WaveWarp::apply(FloatImage&, const EffectContext&) const {}
void Turbulence::apply(FloatImage&, const EffectContext&) const {}
void Offset::apply(FloatImage&, const EffectContext&) const {}
void CornerPin::apply(FloatImage&, const EffectContext&) const {}
void Puppet::apply(FloatImage&, const EffectContext&) const {}
void Reposition::apply(FloatImage&, const EffectContext&) const {}
void Paint::apply(FloatImage&, const EffectContext&) const {}
void Particles::apply(FloatImage&, const EffectContext&) const {}
void Timecode::apply(FloatImage&, const EffectContext&) const {}

}  // namespace compositor::ops
