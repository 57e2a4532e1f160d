#pragma once
// Keyed values and the property rows that show them, for the command and view tests.

#include <utility>
#include <vector>

#include "animation/animated.hpp"
#include "animation/key.hpp"
#include "animation/track.hpp"
#include "animation/values.hpp"
#include "document/property_rows.hpp"

namespace editor::testing {

// A key of `value` at `time`, with `interp` on both sides.
template <class V>
struct TimedKey {
    double time = 0;
    V value{};
    animation::Interp interp = animation::Interp::Linear;
};

// An animated value with these keys, in any order.
template <class V>
animation::Animated<V> keyed_track(const std::vector<TimedKey<V>>& keys) {
    std::vector<animation::Key<V>> built;
    built.reserve(keys.size());
    for (const TimedKey<V>& key : keys) built.push_back(animation::key_at(key.time, key.value, key.interp));
    return animation::Animated<V>(animation::track_from_keys(std::move(built)).value());
}

inline animation::Animated<double> keyed(const std::vector<TimedKey<double>>& keys) { return keyed_track(keys); }

inline animation::Animated<animation::Vec2> keyed_vec2(const std::vector<TimedKey<animation::Vec2>>& keys) {
    return keyed_track(keys);
}

inline animation::Animated<animation::Vec3> keyed_vec3(const std::vector<TimedKey<animation::Vec3>>& keys) {
    return keyed_track(keys);
}

// A row showing `dims` numbers of a `kind` value in `unit`.
inline document::PropertyRow row_of(animation::Kind kind, document::ValueUnit unit, unsigned dims) {
    document::PropertyRow row;
    row.kind = kind;
    row.unit = unit;
    row.dims = dims;
    return row;
}

}  // namespace editor::testing
