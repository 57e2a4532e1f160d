#pragma once
// Small builders of keys and tracks for the tests.

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "animation/track.hpp"
#include "animation/values.hpp"

namespace animation::test {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline const double kNaN = std::nan("");

template <class T>
Key<T> key(double time, T value, Interp in = Interp::Linear, Interp out = Interp::Linear) {
    Key<T> k;
    k.time = time;
    k.value = std::move(value);
    k.interp_in = in;
    k.interp_out = out;
    return k;
}

// A track from keys that must pass the checks.
template <class T>
Track<T> track_of(std::vector<Key<T>> keys, bool spatial = false) {
    auto track = track_from_keys(std::move(keys));
    EXPECT_TRUE(track.has_value());
    track->set_spatial(spatial);
    return std::move(*track);
}

// A path of `n` vertices at (k, k).
inline Path path_of(std::size_t n, bool closed = false) {
    Path p;
    p.closed = closed;
    for (std::size_t k = 0; k < n; ++k) {
        const auto x = static_cast<double>(k);
        p.vertices.push_back({{x, x}, {}, {}});
    }
    return p;
}

}  // namespace animation::test
