/*
 * Defines EffectOp's copying, moving, destruction, comparison and printing.
 */
#include "compositor/effect_op.hpp"

#include <ostream>
#include <type_traits>

namespace compositor {

// The moves below are noexcept, so one that threw would end the program; this check stops such a
// kind from compiling.
static_assert(std::is_nothrow_move_constructible_v<EffectOpKinds> && std::is_nothrow_move_assignable_v<EffectOpKinds>);

EffectOp::EffectOp() = default;
EffectOp::EffectOp(const EffectOp&) = default;
EffectOp::EffectOp(EffectOp&&) noexcept = default;
EffectOp& EffectOp::operator=(const EffectOp&) = default;
EffectOp& EffectOp::operator=(EffectOp&&) noexcept = default;
EffectOp::~EffectOp() = default;
bool EffectOp::operator==(const EffectOp&) const = default;

// The name table must keep the order of the alternatives.
void PrintTo(const EffectOp& op, std::ostream* out) { *out << "operation " << kEffectOpNames[op.index()]; }

}  // namespace compositor
