#pragma once
// A layer found for a direct change of one field by a check.

#include <cstdint>

#include "model/project.hpp"

namespace startup::selftest {

// The layer, ready for writing, or null when the composition or the layer is missing.
model::Layer* find_layer(model::Comps& comps, std::uint64_t composition, std::uint64_t layer);

}  // namespace startup::selftest
