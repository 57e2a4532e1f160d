#include "compositor/effect_op.hpp"

namespace compositor {

EffectOp::EffectOp() = default;
EffectOp::EffectOp(const EffectOp&) = default;
EffectOp::EffectOp(EffectOp&&) noexcept = default;
EffectOp& EffectOp::operator=(const EffectOp&) = default;
EffectOp& EffectOp::operator=(EffectOp&&) noexcept = default;
EffectOp::~EffectOp() = default;
bool EffectOp::operator==(const EffectOp&) const = default;

}  // namespace compositor
