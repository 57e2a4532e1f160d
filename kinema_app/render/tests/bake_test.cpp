/*
 * Checks how lists of sampled times and values are baked into either a constant or a track of
 * linear keys. One table drives the number cases, and a separate test covers two-part vectors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "render/bake.hpp"

namespace {

using animation::Vec2;
using render::bake_number_samples;
using render::bake_vec2_samples;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct KeyWant {
    double time, value;
};

// The constant field is read only when keys is empty; otherwise the result must be a track with
// exactly these keys.
struct Case {
    const char* name;
    std::vector<double> times, values;
    std::vector<KeyWant> keys;  // empty: a constant
    double constant = 0;
};

TEST(Bake, NumberSamples) {
    // With times 0.1, 0.1, 0.2 and values 1, 2, 3, the value 2 is dropped as a repeat of 0.1. In
    // the last case one NaN turns the whole result into a constant, 7, which is the value at the
    // earliest time, 0.1, not the first in the list.
    const std::vector<Case> cases{
        {"equal values", {0.1, 0.2, 0.3}, {3, 3, 3}, {}, 3},
        {"sorted by time", {0.2, 0.1}, {5, 4}, {{0.1, 4}, {0.2, 5}}},
        {"first of equal times kept", {0.1, 0.1, 0.2}, {1, 2, 3}, {{0.1, 1}, {0.2, 3}}},
        {"one time", {0.5}, {1, 2}, {}, 1},
        {"extra times unused", {0, 1, 2}, {1, 2}, {{0, 1}, {1, 2}}},
        {"non-finite value falls back to the earliest", {0.2, 0.1}, {kNaN, 7}, {}, 7},
    };
    for (const Case& c : cases) {
        const auto got = bake_number_samples(c.times, c.values);
        if (c.keys.empty()) {
            ASSERT_NE(got.constant(), nullptr) << c.name;
            EXPECT_EQ(*got.constant(), c.constant) << c.name;
            continue;
        }
        const auto* track = got.track();
        ASSERT_NE(track, nullptr) << c.name;
        ASSERT_EQ(track->keys().size(), c.keys.size()) << c.name;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(track->keys()[i].time, c.keys[i].time) << c.name;
            EXPECT_EQ(track->keys()[i].value, c.keys[i].value) << c.name;
            EXPECT_EQ(track->keys()[i].interp_out, animation::Interp::Linear) << c.name;
        }
    }
}

TEST(Bake, Vec2PartsCompareSeparately) {
    const std::vector<double> times{0, 1};
    // The first parts are equal and the second go from 2 to 3; one differing part is enough to
    // need both keys.
    const std::vector<Vec2> values{{1, 2}, {1, 3}};
    const auto got = bake_vec2_samples(times, values);
    ASSERT_NE(got.track(), nullptr);
    EXPECT_EQ(got.track()->keys().size(), 2u);
}

}  // namespace
