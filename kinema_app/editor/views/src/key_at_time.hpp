#pragma once
// Whether a property has a key at a time, as the key buttons show it.

#include "animation/animated.hpp"

namespace editor::views {

// A key of `param` lies less than 1e-6 s from `t` (layer time).
bool has_key_at(const animation::Param& param, double t);

}  // namespace editor::views
