/*
 * Defines Effect's copying, moving and equality, all defaulted, and prints an effect as its kind's
 * id.
 */
#include "model/effect.hpp"

#include <ostream>
#include <type_traits>

namespace model {

// Effect's moves below promise noexcept; an EffectKinds whose move may throw stops the build here.
static_assert(std::is_nothrow_move_constructible_v<EffectKinds> && std::is_nothrow_move_assignable_v<EffectKinds>);

Effect::Effect() = default;
Effect::Effect(const Effect&) = default;
Effect::Effect(Effect&&) noexcept = default;
Effect& Effect::operator=(const Effect&) = default;
Effect& Effect::operator=(Effect&&) noexcept = default;
Effect::~Effect() = default;
bool Effect::operator==(const Effect&) const = default;

void PrintTo(const Effect& effect, std::ostream* out) { *out << "effect " << effect_kind_id(effect); }

}  // namespace model
