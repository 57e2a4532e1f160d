#pragma once
// Values, tracks and parameters of every kind, for tests that run over the six kinds.

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animated.hpp"
#include "animation/value_kinds.hpp"
#include "test_keys.hpp"

namespace animation::test {

using Kinds = ::testing::Types<double, Angle, Vec2, Vec3, Color, Path>;
using Times = std::vector<double>;

// The kind's numbers per value (a path of one vertex).
template <class T>
constexpr std::size_t kParts = ValueKind<T>::kFixedParts ? ValueKind<T>::kFixedParts : 6;

// A value whose every number is x.
template <class T>
T value_of(double x) {
    return ValueKind<T>::rebuild(std::vector<double>(kParts<T>, x));
}

struct TimeValue {
    double t, v;
};

// A linear track with a key at each time holding value_of(v).
template <class T>
Track<T> line_of(std::initializer_list<TimeValue> keys, bool spatial = false) {
    std::vector<Key<T>> list;
    for (const TimeValue& k : keys) list.push_back(key(k.t, value_of<T>(k.v)));
    return track_of(std::move(list), spatial);
}

// Built in place: g++ 12 warns falsely about moving a track's value into a Param.
template <class T>
Param param_of(Track<T> track) {
    return Param(std::in_place_type<Animated<T>>, std::move(track));
}

template <class T>
Param keyed_param(std::initializer_list<TimeValue> keys, bool spatial = false) {
    return param_of(line_of<T>(keys, spatial));
}

template <class T>
const Animated<T>& held(const Param& p) {
    return std::get<Animated<T>>(p);
}

// The stored key times of a parameter's track (none for other values).
template <class T>
std::vector<double> stored_times(const Param& p) {
    std::vector<double> times;
    if (const Track<T>* track = held<T>(p).track())
        for (const Key<T>& k : track->keys()) times.push_back(k.time);
    return times;
}

// A separate value of number parts.
template <class T>
Param separate_param(std::vector<Animated<double>> parts) {
    return Animated<T>(Parts(std::move(parts)));
}

// A number track with loops at both ends and a wiggle, none of which a rebuild keeps.
inline Track<double> looped_wiggled(std::initializer_list<TimeValue> keys) {
    Track<double> track = line_of<double>(keys);
    track.loop_in = Loop{LoopMode::Cycle, 0};
    track.loop_out = Loop{LoopMode::PingPong, 0};
    Wiggle w;
    w.frequency = 2;
    w.amount = 1;
    track.wiggle = w;
    return track;
}

inline Animated<double> number_line(std::initializer_list<TimeValue> keys) {
    return Animated<double>(line_of<double>(keys));
}

}  // namespace animation::test
