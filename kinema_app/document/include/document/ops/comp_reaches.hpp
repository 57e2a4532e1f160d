#pragma once
// Whether one composition shows another, through any depth of composition layers.

#include <cstdint>

#include "animation/refusal.hpp"
#include "model/project.hpp"

namespace document {

// True when `target` is `start` or is shown, at any depth, by a layer inside `start`.
// Unknown ids show nothing; cycles end the walk.
bool comp_reaches(const model::Comps& comps, std::uint64_t target, std::uint64_t start);

// The guard of every edit that puts a layer showing `shown` into `host`: Loop when `shown`
// reaches `host` (showing a composition inside itself included), else Done.
inline animation::Refusal comp_loop_refusal(const model::Comps& comps, std::uint64_t host, std::uint64_t shown) {
    return comp_reaches(comps, host, shown) ? animation::Refusal::Loop : animation::Refusal::Done;
}

}  // namespace document
