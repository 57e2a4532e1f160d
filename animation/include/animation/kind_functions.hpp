/*
 * Forwards calls for one fixed value kind to the shared templates that build, convert, sample and
 * join animated values. Keys or a stored ParamIn go in and come out as a Track or an Animated,
 * which can then be sampled, measured for velocity or asked for its key times. No state is kept
 * and no check is added here: results and errors pass through unchanged, so a change of behaviour
 * belongs in the templates. PointList has no entry here, although Animated is also instantiated
 * for it.
 */
#pragma once
// The kind-named entry points of the library, each a thin call of its template.

#include <utility>
#include <vector>

#include "animation/animated.hpp"
#include "animation/animated_ops.hpp"
#include "animation/sampling.hpp"
#include "animation/validation.hpp"

namespace animation {

// The list is taken by value and then moved on: a caller passing a named vector pays for one copy
// and keeps its own, while one passing std::move(keys) gives the list up, even when the result is
// an error. The fixed parameter type also accepts a bare {} as an empty list, from which a
// template could not deduce T.
inline tl::expected<Track<double>, AnimationError> track_from_keys_number(std::vector<Key<double>> keys) {
    return track_from_keys(std::move(keys));
}
// Key<Angle> and Key<double> are distinct types, so passing a list of number keys here fails to
// compile instead of silently turning numbers into angles.
inline tl::expected<Track<Angle>, AnimationError> track_from_keys_angle(std::vector<Key<Angle>> keys) {
    return track_from_keys(std::move(keys));
}
inline tl::expected<Track<Vec2>, AnimationError> track_from_keys_vec2(std::vector<Key<Vec2>> keys) {
    return track_from_keys(std::move(keys));
}
inline tl::expected<Track<Vec3>, AnimationError> track_from_keys_vec3(std::vector<Key<Vec3>> keys) {
    return track_from_keys(std::move(keys));
}
inline tl::expected<Track<Color>, AnimationError> track_from_keys_color(std::vector<Key<Color>> keys) {
    return track_from_keys(std::move(keys));
}
inline tl::expected<Track<Path>, AnimationError> track_from_keys_path(std::vector<Key<Path>> keys) {
    return track_from_keys(std::move(keys));
}

// The stored form is consumed in the same way, keys and separate parts included, so pass a copy if
// it is still needed after an error.
inline tl::expected<Animated<double>, AnimationError> param_in_to_animated_number(ParamIn<double> in) {
    return param_in_to_animated(std::move(in));
}
inline tl::expected<Animated<Angle>, AnimationError> param_in_to_animated_angle(ParamIn<Angle> in) {
    return param_in_to_animated(std::move(in));
}
inline tl::expected<Animated<Vec2>, AnimationError> param_in_to_animated_vec2(ParamIn<Vec2> in) {
    return param_in_to_animated(std::move(in));
}
inline tl::expected<Animated<Vec3>, AnimationError> param_in_to_animated_vec3(ParamIn<Vec3> in) {
    return param_in_to_animated(std::move(in));
}
inline tl::expected<Animated<Color>, AnimationError> param_in_to_animated_color(ParamIn<Color> in) {
    return param_in_to_animated(std::move(in));
}
inline tl::expected<Animated<Path>, AnimationError> param_in_to_animated_path(ParamIn<Path> in) {
    return param_in_to_animated(std::move(in));
}

// The numbers go into the caller's vector and nothing is returned, so a failure has no channel
// here.
inline void track_sample_number(const Track<double>& track, double t, std::vector<double>& out) {
    track_sample(track, t, out);
}
inline void track_sample_angle(const Track<Angle>& track, double t, std::vector<double>& out) {
    track_sample(track, t, out);
}
inline void track_sample_vec2(const Track<Vec2>& track, double t, std::vector<double>& out) {
    track_sample(track, t, out);
}
inline void track_sample_vec3(const Track<Vec3>& track, double t, std::vector<double>& out) {
    track_sample(track, t, out);
}
inline void track_sample_color(const Track<Color>& track, double t, std::vector<double>& out) {
    track_sample(track, t, out);
}
inline void track_sample_path(const Track<Path>& track, double t, std::vector<double>& out) {
    track_sample(track, t, out);
}

// Unlike sampling, velocity returns a new vector on every call. Named forms exist for number,
// angle, vec2 and path only; vec3 and color have none here.
inline std::vector<double> track_velocity_number(const Track<double>& track, double t) {
    return track_velocity(track, t);
}
inline std::vector<double> track_velocity_angle(const Track<Angle>& track, double t) {
    return track_velocity(track, t);
}
inline std::vector<double> track_velocity_vec2(const Track<Vec2>& track, double t) { return track_velocity(track, t); }
inline std::vector<double> track_velocity_path(const Track<Path>& track, double t) { return track_velocity(track, t); }

// The template empties the vector first, so one buffer can serve many times in a loop, but numbers
// still needed from the previous call must be copied out before the next.
inline void animated_sample_number(const Animated<double>& value, double t, std::vector<double>& out) {
    animated_sample(value, t, out);
}
inline void animated_sample_angle(const Animated<Angle>& value, double t, std::vector<double>& out) {
    animated_sample(value, t, out);
}
inline void animated_sample_vec2(const Animated<Vec2>& value, double t, std::vector<double>& out) {
    animated_sample(value, t, out);
}
inline void animated_sample_vec3(const Animated<Vec3>& value, double t, std::vector<double>& out) {
    animated_sample(value, t, out);
}
inline void animated_sample_color(const Animated<Color>& value, double t, std::vector<double>& out) {
    animated_sample(value, t, out);
}
inline void animated_sample_path(const Animated<Path>& value, double t, std::vector<double>& out) {
    animated_sample(value, t, out);
}

// A plain number works as the first argument: animated_value_at_number(3.0, t) converts 3.0 to a
// constant Animated through its non-explicit constructor, whereas the template could not deduce T
// from a double.
inline double animated_value_at_number(const Animated<double>& value, double t) { return animated_value_at(value, t); }
inline Angle animated_value_at_angle(const Animated<Angle>& value, double t) { return animated_value_at(value, t); }
inline Vec2 animated_value_at_vec2(const Animated<Vec2>& value, double t) { return animated_value_at(value, t); }
inline Vec3 animated_value_at_vec3(const Animated<Vec3>& value, double t) { return animated_value_at(value, t); }
inline Color animated_value_at_color(const Animated<Color>& value, double t) { return animated_value_at(value, t); }
// The closed flag switches at a key and does not blend: with an open key at 1 s and a closed one
// at 2 s, the path is open at 1.9 s and closed at 2 s.
inline Path animated_value_at_path(const Animated<Path>& value, double t) { return animated_value_at(value, t); }

// Times shared by separate parts are merged: parts keyed at 0, 1 and at 1, 2 give 0, 1, 2.
inline std::vector<double> animated_key_times_number(const Animated<double>& value) {
    return animated_key_times(value);
}
inline std::vector<double> animated_key_times_angle(const Animated<Angle>& value) { return animated_key_times(value); }
inline std::vector<double> animated_key_times_vec2(const Animated<Vec2>& value) { return animated_key_times(value); }
inline std::vector<double> animated_key_times_vec3(const Animated<Vec3>& value) { return animated_key_times(value); }
inline std::vector<double> animated_key_times_color(const Animated<Color>& value) { return animated_key_times(value); }
inline std::vector<double> animated_key_times_path(const Animated<Path>& value) { return animated_key_times(value); }

// The source is only read; the joined value is a new object, and the expected must be checked
// before it is used. For example, a vec2 with x keyed at 0 and 2 and y at 1 becomes one linear
// track with keys at 0, 1 and 2.
inline tl::expected<Animated<double>, AnimationError> animated_join_number(const Animated<double>& value) {
    return animated_join(value);
}
inline tl::expected<Animated<Angle>, AnimationError> animated_join_angle(const Animated<Angle>& value) {
    return animated_join(value);
}
inline tl::expected<Animated<Vec2>, AnimationError> animated_join_vec2(const Animated<Vec2>& value) {
    return animated_join(value);
}
inline tl::expected<Animated<Vec3>, AnimationError> animated_join_vec3(const Animated<Vec3>& value) {
    return animated_join(value);
}
inline tl::expected<Animated<Color>, AnimationError> animated_join_color(const Animated<Color>& value) {
    return animated_join(value);
}
inline tl::expected<Animated<Path>, AnimationError> animated_join_path(const Animated<Path>& value) {
    return animated_join(value);
}

// Returning by value from a const reference runs Animated's copy constructor, which the header
// only declares, so callers rely on the explicit instantiation for the kind being linked in.
inline Animated<double> clone_param_number(const Animated<double>& value) { return value; }
inline Animated<Angle> clone_param_angle(const Animated<Angle>& value) { return value; }
inline Animated<Vec2> clone_param_vec2(const Animated<Vec2>& value) { return value; }
inline Animated<Vec3> clone_param_vec3(const Animated<Vec3>& value) { return value; }
inline Animated<Color> clone_param_color(const Animated<Color>& value) { return value; }
inline Animated<Path> clone_param_path(const Animated<Path>& value) { return value; }
}  // namespace animation
