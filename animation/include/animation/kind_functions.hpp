#pragma once
// The kind-named entry points of the library, each a thin call of its template.

#include <utility>
#include <vector>

#include "animation/animated.hpp"
#include "animation/validation.hpp"

namespace animation {

inline tl::expected<Track<double>, AnimationError> track_from_keys_number(std::vector<Key<double>> keys) {
    return track_from_keys(std::move(keys));
}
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

}  // namespace animation
