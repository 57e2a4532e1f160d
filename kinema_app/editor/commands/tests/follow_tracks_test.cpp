/*
 * Checks how lists of timed samples become linear key tracks, either for one of four corners or
 * for a layer's position or scale. The tests build a track, read its keys back through keys_of and
 * compare them whole with the ones plain_key makes. Corner samples keep their times, while layer
 * samples are moved into the layer's own time. Input that breaks the limits has to come back as
 * Refusal::Invalid.
 */
#include "editor/commands/follow_tracks.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "animation/key.hpp"

namespace editor::commands {
namespace {

using animation::Vec2;
using animation::Vec3;

// Gives no keys both for a refusal and for a value without a track, so callers check the count
// before indexing. The keys are returned as a copy, since the callers pass temporaries.
template <class T>
std::vector<animation::Key<T>> keys_of(const tl::expected<animation::Animated<T>, animation::Refusal>& built) {
    if (!built || !built->track()) return {};
    return built->track()->keys();
}

template <class T>
animation::Key<T> plain_key(double time, T value) {
    return animation::key_at(time, value, animation::Interp::Linear);
}

TEST(CornerTrackFromSamples, KeysEachSampleWithItsCorner) {
    const std::vector<CornerSample> samples = {
        {0.5, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}},
        {1.0, {{{11, 12}, {13, 14}, {15, 16}, {17, 18}}}},
    };
    for (std::size_t k = 0; k < 4; ++k) {
        const auto keys = keys_of(corner_track_from_samples(samples, k));
        ASSERT_EQ(keys.size(), 2u) << k;
        EXPECT_EQ(keys[0], plain_key(0.5, samples[0].corners[k])) << k;
        EXPECT_EQ(keys[1], plain_key(1.0, samples[1].corners[k])) << k;
        EXPECT_EQ(keys[1].ease_in, (animation::Ease{0, 1.0 / 3.0}));
    }
    EXPECT_EQ(keys_of(corner_track_from_samples({samples[0]}, 2)).size(), 1u) << "one sample, one key";
}

TEST(CornerTrackFromSamples, SamplesThatBreakTheTrackRulesAreInvalid) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<CornerSample> good = {{0, {}}};
    struct Case {
        const char* name;
        std::vector<CornerSample> samples;
        std::size_t corner;
    };
    // The bad coordinate sits in the corner that its case asks for, 2 or 3. Corners count from 0,
    // so 4 is the first index refused.
    const Case cases[] = {
        {"no samples", {}, 0},
        {"time not finite", {{nan, {}}}, 0},
        {"time past 1e7", {{2e7, {}}}, 0},
        {"corner not finite", {{0, {{{0, 0}, {0, 0}, {nan, 0}, {0, 0}}}}}, 2},
        {"corner past 1e9", {{0, {{{0, 0}, {0, 0}, {0, 0}, {0, 2e9}}}}}, 3},
        {"no fifth corner", good, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(corner_track_from_samples(c.samples, c.corner), tl::unexpected(animation::Refusal::Invalid))
            << c.name;
}

TEST(Track3FromSamples, KeysFallAtTheLayersOwnTime) {
    const std::vector<document::TransformSample> samples = {
        {10, 20, 0.25, 45, 2},
        {30, 40, 1.5, 90, 0.5},
    };
    struct Case {
        const char* name;
        SampleValue value;
        Vec3 first, second;
    };
    const Case cases[] = {
        {"position", position_from_sample, {10, 20, 0}, {30, 40, 0}},
        {"scale", scale_from_sample, {2, 2, 1}, {0.5, 0.5, 1}},
    };
    for (const Case& c : cases) {
        // The start of 1.0 is taken off the sample times: 0.25 becomes -0.75, which is allowed,
        // and 1.5 becomes 0.5. One scale factor fills x and y, with z kept at 1.
        const auto keys = keys_of(track3_from_samples(samples, c.value, 1.0));
        ASSERT_EQ(keys.size(), 2u) << c.name;
        EXPECT_EQ(keys[0], plain_key(-0.75, c.first)) << c.name << ": before the layer's start";
        EXPECT_EQ(keys[1], plain_key(0.5, c.second)) << c.name;
    }
    EXPECT_EQ(track3_from_samples({}, position_from_sample, 0), tl::unexpected(animation::Refusal::Invalid));
    // The time limit applies after the shift: 0.25 + 2e7 is too late, though 0.25 is fine.
    EXPECT_EQ(track3_from_samples({samples[0]}, position_from_sample, -2e7),
              tl::unexpected(animation::Refusal::Invalid))
        << "local time past 1e7";
}

}  // namespace
}  // namespace editor::commands
