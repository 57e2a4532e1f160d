#pragma once
// Where a layer's own 2D space sits in its composition, through its parents.

#include <cstdint>
#include <optional>

#include "document/gestures/affine2.hpp"
#include "model/project.hpp"

namespace document {

// Parent links followed at most, past the layer itself; this also ends a parent cycle.
inline constexpr int kMaxParentDepth = 64;

// Maps the layer's points at composition time `time` to composition space: each local
// transform (translate(position) · rotate · scale · translate(−anchor), z ignored, sampled at
// that layer's time) composed up the parent chain. Identity for a missing composition; the
// chain so far when a layer or parent is missing.
Affine2 layer_world_transform(const model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, double time);

// The world transform of the layer's parent; identity without a parent or layer.
Affine2 parent_world_transform(const model::Project& project, std::uint64_t comp_id, std::uint64_t layer_id,
                               double time);

// The full inverse (linear part and translation); identity for none, and none for a
// transform that has no inverse (singular or not finite).
std::optional<Affine2> invert_world_transform(const std::optional<Affine2>& transform);

}  // namespace document
