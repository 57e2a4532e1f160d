#pragma once
// The name of an effect operation, for headers that only pass it by reference.

namespace compositor {

struct EffectOp;

}  // namespace compositor
