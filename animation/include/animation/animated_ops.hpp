#pragma once
// Reading animated values whatever their form (constant, track or separate parts), and
// joining separate parts into one track. Instances exist for the seven value types.

#include <vector>

#include "animation/animated.hpp"
#include "animation/error.hpp"
#include "platform/expected.hpp"

namespace animation {

// Empties `out` and fills it with the value's flat form at t; separate parts give one
// number each.
template <class T>
void animated_sample(const Animated<T>& value, double t, std::vector<double>& out);

// The typed value at t. A path track takes its closed flag from the key at or before t
// (the first key before the keys or at NaN); a path of separate parts is open.
template <class T>
T animated_value_at(const Animated<T>& value, double t);

// The key times, ascending, each once (a track's re-timed times; the union of the parts').
template <class T>
std::vector<double> animated_key_times(const Animated<T>& value);

// A separate value becomes one linear track with a key at every key time of its parts (a
// constant when no part has keys); any other value comes back as a copy.
template <class T>
tl::expected<Animated<T>, AnimationError> animated_join(const Animated<T>& value);

// A track, or separate parts of which one has keys.
template <class T>
bool animated_has_keys(const Animated<T>& value);

// The rate of change at t: one 0 for a constant, one number per separate part.
std::vector<double> animated_velocity_number(const Animated<double>& value, double t);

// The animated number holding the track built from `keys`.
tl::expected<Animated<double>, AnimationError> track_from_keys_number_boxed(std::vector<Key<double>> keys);

// The parameter's value at t in flat form, its key times, whether it has keys.
std::vector<double> param_sample(const Param& param, double t);
std::vector<double> param_key_times(const Param& param);
bool param_has_keys(const Param& param);

// The points of a curve at time 0.
PointList points_at_start(const Animated<PointList>& value);

}  // namespace animation
