#pragma once
// The value operations on one animated property that every key edit rests on: the
// stopwatch toggle, setting the value at a time, copying a track's keys and rebuilding a
// value from a key list. Instances exist for the six kinds.
//
// A key is "at" t when its stored time differs from t by less than 1e-6 s. A key made
// here carries the default ease on both sides, no tangents, `auto`, `continuous` and
// `roving` off, `interp_out` the given code (any code but linear and bezier counts as
// hold) and `interp_in` bezier for the bezier code, else linear.

#include <utility>
#include <vector>

#include "animation/animated.hpp"
#include "animation/key.hpp"
#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "platform/expected.hpp"

namespace animation {

// A value with keys becomes the constant it shows at t; one without keys becomes a
// one-key track at t holding that value, spatial when the kind can be and `spatial` is
// set. Done, or Invalid (value untouched) when the key does not validate.
template <class T>
Refusal toggle_animation(Animated<T>& value, Interp code, bool spatial, double t);

// A value without keys becomes the constant `new_value`. Otherwise the joined value's
// first key at t takes `new_value` (everything else of the key stays), or a new key is
// added, and the value is rebuilt keeping the joined track's spatial flag. Done, or
// Invalid (value untouched) when the join or the rebuild refuses.
template <class T>
Refusal set_value_at(Animated<T>& value, T new_value, Interp code, double t);

// Copies of a track's keys in stored order; empty for any other value.
template <class T>
std::vector<Key<T>> cloned_keys(const Animated<T>& value);

// The constant `fallback` for an empty list; otherwise the validated track of the keys
// (sorted, the later of equal times kept), spatial when asked, without loops or wiggle.
template <class T>
tl::expected<Animated<T>, Refusal> param_from_keys(bool spatial, std::vector<Key<T>> keys, T fallback);

// The kind-named entry points. Only vec2, vec3 and color take the spatial flag.
inline Refusal toggle_animation_number(Animated<double>& value, Interp code, double t) {
    return toggle_animation(value, code, false, t);
}
inline Refusal toggle_animation_angle(Animated<Angle>& value, Interp code, double t) {
    return toggle_animation(value, code, false, t);
}
inline Refusal toggle_animation_vec2(Animated<Vec2>& value, Interp code, bool spatial, double t) {
    return toggle_animation(value, code, spatial, t);
}
inline Refusal toggle_animation_vec3(Animated<Vec3>& value, Interp code, bool spatial, double t) {
    return toggle_animation(value, code, spatial, t);
}
inline Refusal toggle_animation_color(Animated<Color>& value, Interp code, bool spatial, double t) {
    return toggle_animation(value, code, spatial, t);
}
inline Refusal toggle_animation_path(Animated<Path>& value, Interp code, double t) {
    return toggle_animation(value, code, false, t);
}

inline Refusal set_value_at_number(Animated<double>& value, double v, Interp code, double t) {
    return set_value_at(value, v, code, t);
}
inline Refusal set_value_at_angle(Animated<Angle>& value, Angle v, Interp code, double t) {
    return set_value_at(value, v, code, t);
}
inline Refusal set_value_at_vec2(Animated<Vec2>& value, Vec2 v, Interp code, double t) {
    return set_value_at(value, v, code, t);
}
inline Refusal set_value_at_vec3(Animated<Vec3>& value, Vec3 v, Interp code, double t) {
    return set_value_at(value, v, code, t);
}
inline Refusal set_value_at_color(Animated<Color>& value, Color v, Interp code, double t) {
    return set_value_at(value, v, code, t);
}
inline Refusal set_value_at_path(Animated<Path>& value, Path v, Interp code, double t) {
    return set_value_at(value, std::move(v), code, t);
}

// Number and angle keys share one layout, and so one name.
inline std::vector<Key<double>> cloned_keys_f64(const Animated<double>& value) { return cloned_keys(value); }
inline std::vector<Key<Angle>> cloned_keys_f64(const Animated<Angle>& value) { return cloned_keys(value); }
inline std::vector<Key<Vec3>> cloned_keys_vec3(const Animated<Vec3>& value) { return cloned_keys(value); }
inline std::vector<Key<Color>> cloned_keys_color(const Animated<Color>& value) { return cloned_keys(value); }

inline tl::expected<Animated<double>, Refusal> param_from_keys_number(bool spatial, std::vector<Key<double>> keys,
                                                                      double fallback) {
    return param_from_keys(spatial, std::move(keys), fallback);
}
inline tl::expected<Animated<Angle>, Refusal> param_from_keys_angle(bool spatial, std::vector<Key<Angle>> keys,
                                                                    Angle fallback) {
    return param_from_keys(spatial, std::move(keys), fallback);
}
inline tl::expected<Animated<Vec2>, Refusal> param_from_keys_vec2(bool spatial, std::vector<Key<Vec2>> keys,
                                                                  Vec2 fallback) {
    return param_from_keys(spatial, std::move(keys), fallback);
}
inline tl::expected<Animated<Vec3>, Refusal> param_from_keys_vec3(bool spatial, std::vector<Key<Vec3>> keys,
                                                                  Vec3 fallback) {
    return param_from_keys(spatial, std::move(keys), fallback);
}
inline tl::expected<Animated<Color>, Refusal> param_from_keys_color(bool spatial, std::vector<Key<Color>> keys,
                                                                    Color fallback) {
    return param_from_keys(spatial, std::move(keys), fallback);
}
inline tl::expected<Animated<Path>, Refusal> param_from_keys_path(bool spatial, std::vector<Key<Path>> keys,
                                                                  Path fallback) {
    return param_from_keys(spatial, std::move(keys), std::move(fallback));
}

}  // namespace animation
