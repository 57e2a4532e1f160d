/*
 * Basic services on an animated value: switching its animation on or off, setting it at a time,
 * copying its keys out and building it from keys. Lists of keys become values through
 * param_from_keys, which relies on track_from_keys for checking, sorting and thinning, while
 * set_value_at edits an existing track through an EditFrame. The toggle replaces the value only
 * once its successor has been built.
 */
#include "animation/key_value_services.hpp"

#include <algorithm>

#include "animation/animated_ops.hpp"
#include "animation/value_kinds.hpp"
#include "key_edit_frame.hpp"

namespace animation {
namespace {

// Makes a key with one interpolation code spread over its two sides. Linear and Bezier apply to
// both; any other code, Hold included, gives Linear in and Hold out, so a hold acts only after the
// key.
template <class T>
Key<T> new_key(double t, T value, Interp code) {
    Key<T> key;
    key.time = t;
    key.value = std::move(value);
    key.interp_in = code == Interp::Bezier ? Interp::Bezier : Interp::Linear;
    key.interp_out = code == Interp::Linear || code == Interp::Bezier ? code : Interp::Hold;
    return key;
}

}  // namespace

template <class T>
Refusal toggle_animation(Animated<T>& value, Interp code, bool spatial, double t) {
    // Sampled before the value is replaced, since both directions need it: switching off freezes
    // what is seen at t, switching on makes it the only key.
    T shown = animated_value_at(value, t);
    if (animated_has_keys(value)) {
        value = Animated<T>(std::move(shown));
        return Refusal::Done;
    }
    std::vector<Key<T>> keys;
    keys.push_back(new_key(t, std::move(shown), code));
    // One key: the fallback never applies.
    auto track = param_from_keys(spatial && ValueKind<T>::kSpatial, std::move(keys), T{});
    // A refusal, for example for a time beyond the key limit, leaves the value as it was.
    if (!track) return track.error();
    value = std::move(*track);
    return Refusal::Done;
}

// Without keys the constant is simply replaced, and code and t play no part. With keys, the one
// near t is changed or a new one is added.
template <class T>
Refusal set_value_at(Animated<T>& value, T new_value, Interp code, double t) {
    if (!animated_has_keys(value)) {
        value = Animated<T>(std::move(new_value));
        return Refusal::Done;
    }
    auto frame = EditFrame<T>::open(value);
    if (!frame) return frame.error();
    auto& keys = frame->keys;
    const auto at = std::find_if(keys.begin(), keys.end(), [&](const Key<T>& k) { return near_time(k.time, t); });
    // An existing key gets only the new value; its time, interpolation, easing and tangents stay,
    // and code is ignored.
    if (at != keys.end()) at->value = std::move(new_value);
    else keys.push_back(new_key(t, std::move(new_value), code));
    // A keyed value joins into a track, so the list is never empty and the fallback
    // never applies.
    return frame->close(value, T{});
}

// Returns a copy that can be edited freely. A value without a track of its own, whether constant
// or separated, gives an empty list.
template <class T>
std::vector<Key<T>> cloned_keys(const Animated<T>& value) {
    if (const Track<T>* track = value.track()) return track->keys();
    return {};
}

// An empty list is no error here: it yields a constant, the fallback. That test must come first,
// because track_from_keys refuses an empty list.
template <class T>
tl::expected<Animated<T>, Refusal> param_from_keys(bool spatial, std::vector<Key<T>> keys, T fallback) {
    using Result = tl::expected<Animated<T>, Refusal>;
    if (keys.empty()) return Result(tl::in_place, std::move(fallback));
    auto track = track_from_keys(std::move(keys));
    // The detailed reason is dropped; callers learn only that the keys were invalid.
    if (!track) return tl::unexpected(Refusal::Invalid);
    if (spatial) track->set_spatial(true);
    return Result(tl::in_place, std::move(*track));
}

// PointList is not among these kinds, although track_from_keys accepts it, so using these services
// with it from another file fails at link time.
template Refusal toggle_animation(Animated<double>&, Interp, bool, double);
template Refusal toggle_animation(Animated<Angle>&, Interp, bool, double);
template Refusal toggle_animation(Animated<Vec2>&, Interp, bool, double);
template Refusal toggle_animation(Animated<Vec3>&, Interp, bool, double);
template Refusal toggle_animation(Animated<Color>&, Interp, bool, double);
template Refusal toggle_animation(Animated<Path>&, Interp, bool, double);

template Refusal set_value_at(Animated<double>&, double, Interp, double);
template Refusal set_value_at(Animated<Angle>&, Angle, Interp, double);
template Refusal set_value_at(Animated<Vec2>&, Vec2, Interp, double);
template Refusal set_value_at(Animated<Vec3>&, Vec3, Interp, double);
template Refusal set_value_at(Animated<Color>&, Color, Interp, double);
template Refusal set_value_at(Animated<Path>&, Path, Interp, double);

template std::vector<Key<double>> cloned_keys(const Animated<double>&);
template std::vector<Key<Angle>> cloned_keys(const Animated<Angle>&);
template std::vector<Key<Vec2>> cloned_keys(const Animated<Vec2>&);
template std::vector<Key<Vec3>> cloned_keys(const Animated<Vec3>&);
template std::vector<Key<Color>> cloned_keys(const Animated<Color>&);
template std::vector<Key<Path>> cloned_keys(const Animated<Path>&);

template tl::expected<Animated<double>, Refusal> param_from_keys(bool, std::vector<Key<double>>, double);
template tl::expected<Animated<Angle>, Refusal> param_from_keys(bool, std::vector<Key<Angle>>, Angle);
template tl::expected<Animated<Vec2>, Refusal> param_from_keys(bool, std::vector<Key<Vec2>>, Vec2);
template tl::expected<Animated<Vec3>, Refusal> param_from_keys(bool, std::vector<Key<Vec3>>, Vec3);
template tl::expected<Animated<Color>, Refusal> param_from_keys(bool, std::vector<Key<Color>>, Color);
template tl::expected<Animated<Path>, Refusal> param_from_keys(bool, std::vector<Key<Path>>, Path);

}  // namespace animation
