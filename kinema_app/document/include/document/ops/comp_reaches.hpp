#pragma once
// Whether one composition shows another, through any depth of composition layers.

#include <cstdint>

#include "model/project.hpp"

namespace document {

// True when `target` is `start` or is shown, at any depth, by a layer inside `start`.
// Unknown ids show nothing; cycles end the walk. A composition layer may go into a host
// only when comp_reaches(comps, host, shown) is false (else the edit refuses Loop).
bool comp_reaches(const model::Comps& comps, std::uint64_t target, std::uint64_t start);

}  // namespace document
