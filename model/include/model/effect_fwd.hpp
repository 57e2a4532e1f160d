#pragma once
// Names of the effect records, for headers that only pass them by reference.

namespace model {

struct Effect;
struct EffectNode;

}  // namespace model
