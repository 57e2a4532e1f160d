#include "document/demo/keyed_values.hpp"

#include <utility>

#include "animation/kind_functions.hpp"

namespace document {

namespace {

template <class T>
animation::Key<T> smooth_key(double time, T value) {
    animation::Key<T> key = animation::key_at(time, std::move(value), animation::Interp::Bezier);
    key.auto_ = true;
    return key;
}

template <class T, class Track>
animation::Animated<T> keyed_or_constant(tl::expected<Track, animation::AnimationError> track) {
    if (!track) return animation::Animated<T>(T{});
    return animation::Animated<T>(std::move(*track));
}

}  // namespace

model::AnimNumber keyed_number(const std::vector<TimedNumber>& keys) {
    std::vector<animation::Key<double>> made;
    made.reserve(keys.size());
    for (const TimedNumber& k : keys) made.push_back(smooth_key(k.time, k.value));
    return keyed_or_constant<double>(animation::track_from_keys_number(std::move(made)));
}

model::AnimVec3 keyed_vec3(const std::vector<TimedVec3>& keys) {
    std::vector<animation::Key<model::Vec3>> made;
    made.reserve(keys.size());
    for (const TimedVec3& k : keys) made.push_back(smooth_key(k.time, k.value));
    return keyed_or_constant<model::Vec3>(animation::track_from_keys_vec3(std::move(made)));
}

model::AnimAngle keyed_angle(const std::vector<TimedAngle>& keys) {
    std::vector<animation::Key<model::Angle>> made;
    made.reserve(keys.size());
    for (const TimedAngle& k : keys) made.push_back(smooth_key(k.time, model::Angle{k.degrees}));
    return keyed_or_constant<model::Angle>(animation::track_from_keys_angle(std::move(made)));
}

}  // namespace document
