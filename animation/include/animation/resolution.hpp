#pragma once
// Track resolution: the per-key rules of a track turned into numbers, once per track.

#include <span>

#include "animation/key.hpp"
#include "animation/resolved.hpp"
#include "animation/values.hpp"

namespace animation {

// Keys as `track_from_keys` leaves them (at least one, strictly increasing times, every
// value checked). Instances exist for double, Angle, Vec2, Vec3, Color, Path and PointList.
template <class T>
Resolved resolve_track(std::span<const Key<T>> keys, bool spatial);

}  // namespace animation
