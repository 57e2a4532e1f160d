/*
 * Checks the record a track is resolved into before sampling: key times, flattened values, eases,
 * tangents and segment lengths. Each test builds keys, copies the record out and looks at single
 * entries. Roving keys get new times, auto keys get new speeds, and spatial tracks also get
 * tangents and a length table per segment. Per-key lists are indexed by key, while segment k joins
 * keys k and k + 1.
 */
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "test_keys.hpp"

using namespace animation;
using animation::test::key;
using animation::test::path_of;

namespace {

// The record, copied out of a track built from keys that must pass.
template <class T>
Resolved resolved_of(std::vector<Key<T>> keys, bool spatial = false) {
    // Returning by value copies the record before the temporary track that owns it is destroyed.
    return animation::test::track_of(std::move(keys), spatial).resolved();
}

// Spans have no equality operator, so their numbers are copied into a vector for comparing.
std::vector<double> list(std::span<const double> s) { return {s.begin(), s.end()}; }

Key<double> roving(double t, double v, Interp interp = Interp::Linear) {
    Key<double> k = key(t, v, interp, interp);
    k.roving = true;
    return k;
}

}  // namespace

TEST(ResolveTrack, SingleAutoKey) {
    Key<double> k = key(2.0, 7.0);
    k.auto_ = true;
    // An auto key ignores its stored ease. With no neighbour to take a speed from, it falls back
    // to speed 0 and an influence of a third.
    k.ease_in = {5, 0.9};
    const Resolved r = resolved_of<double>({k});
    EXPECT_TRUE(r.one_dim);
    EXPECT_EQ(r.times, std::vector<double>{2.0});
    EXPECT_EQ(list(r.parts[0]), std::vector<double>{7.0});
    EXPECT_TRUE(r.segs.empty());
    EXPECT_EQ(r.speed_in[0], 0);
    EXPECT_EQ(r.speed_out[0], 0);
    EXPECT_EQ(r.influence_in[0], kOneThird);
    EXPECT_EQ(r.influence_out[0], kOneThird);
}

TEST(ResolveTrack, EndKeysOfAutoTracksTakeTheSegmentSpeed) {
    Key<Vec2> first = key(0.0, Vec2{0, 0}), last = key(2.0, Vec2{3, 4});
    first.auto_ = last.auto_ = true;
    const Resolved r = resolved_of<Vec2>({first, last});
    EXPECT_FALSE(r.one_dim);
    // The distance from (0, 0) to (3, 4) is 5, and covering it in 2 s gives a speed of 2.5 at both
    // ends.
    EXPECT_EQ(r.segs[0].length, 5);
    EXPECT_EQ(r.speed_out[0], 2.5);
    EXPECT_EQ(r.speed_in[1], 2.5);
}

TEST(ResolveTrack, KeysThatDoNotAutoCopyTheirEases) {
    Key<double> k = key(0.0, 0.0);
    k.ease_in = {2, 0.25};
    // A negative speed is kept as it is.
    k.ease_out = {-4, 0.75};
    const Resolved r = resolved_of<double>({k, key(1.0, 1.0)});
    EXPECT_EQ(r.speed_in[0], 2);
    EXPECT_EQ(r.speed_out[0], -4);
    EXPECT_EQ(r.influence_in[0], 0.25);
    EXPECT_EQ(r.influence_out[0], 0.75);
}

TEST(ResolveTrack, InnerOneDimensionalSpeeds) {
    // Next to a flat segment an auto key stops; the same key roving does not.
    Key<double> middle = key(1.0, 10.0);
    middle.auto_ = true;
    const Resolved auto_r = resolved_of<double>({key(0.0, 0.0), middle, key(2.0, 10.0)});
    EXPECT_EQ(auto_r.speed_in[1], 0);
    EXPECT_EQ(auto_r.times[1], 1.0);

    // The expected time equals 98% of the share by distance plus 2% of the even spacing by index:
    // 0.98 * 2 + 0.02 * 1 = 1.98. The speed is the slope between the neighbours, (10 - 0) / (2 -
    // 0) = 5.
    const Resolved rov = resolved_of<double>({key(0.0, 0.0), roving(1.0, 10.0), key(2.0, 10.0)});
    EXPECT_DOUBLE_EQ(rov.times[1], 1.98);
    EXPECT_DOUBLE_EQ(rov.speed_in[1], 5);
    EXPECT_DOUBLE_EQ(rov.speed_out[1], 5);
    EXPECT_EQ(rov.influence_in[1], kOneThird);

    Key<double> rising = key(1.0, 10.0);
    rising.auto_ = true;
    // The slope across the neighbours is 30 / 3 = 10.
    const Resolved rise = resolved_of<double>({key(0.0, 0.0), rising, key(3.0, 30.0)});
    EXPECT_DOUBLE_EQ(rise.speed_in[1], 10);
}

TEST(ResolveTrack, RovingKeysAreRetimedByDistance) {
    for (Interp interp : {Interp::Linear, Interp::Hold}) {
        const Resolved r = resolved_of<double>({key(0.0, 0.0, interp, interp), roving(1.0, 10.0, interp),
                                                roving(2.0, 10.0, interp), key(4.0, 20.0, interp, interp)});
        // By distance alone both inner keys would land on 2, as no distance lies between them. The
        // 2% of even spacing keeps them apart: 1.96 + 0.02 * 4 / 3 and 1.96 + 0.02 * 8 / 3.
        EXPECT_NEAR(r.times[1], 1.986666666666667, 1e-12);
        EXPECT_NEAR(r.times[2], 2.013333333333333, 1e-12);
        EXPECT_EQ(r.times[3], 4.0);
        // Retimed keys become bezier on both sides unless they hold; the end keys keep what they
        // were given.
        const Interp expected = interp == Interp::Hold ? Interp::Hold : Interp::Bezier;
        for (std::size_t k : {1u, 2u}) {
            EXPECT_EQ(r.interp_in[k], expected);
            EXPECT_EQ(r.interp_out[k], expected);
        }
        EXPECT_EQ(r.interp_out[0], interp);
        EXPECT_EQ(r.interp_in[3], interp);
    }
    // No distance at all: even spacing by index.
    const Resolved flat = resolved_of<double>({key(0.0, 5.0), roving(0.5, 5.0), roving(2.9, 5.0), key(3.0, 5.0)});
    EXPECT_EQ(flat.times, (std::vector<double>{0, 1, 2, 3}));
}

TEST(ResolveTrack, RovingEndKeysStayPut) {
    // The first and last keys anchor the span that others are spread over, so their roving flag
    // has no effect on time or interpolation.
    const Resolved r = resolved_of<double>({roving(0.0, 0.0), key(1.0, 10.0), roving(3.0, 11.0)});
    EXPECT_EQ(r.times, (std::vector<double>{0, 1, 3}));
    EXPECT_EQ(r.interp_out[0], Interp::Linear);
    EXPECT_EQ(r.interp_in[2], Interp::Linear);
}

TEST(ResolveTrack, PathsOfDifferentShapeDoNotBlend) {
    // Differing vertex counts rule out blending, and such a segment has length 0. The last two
    // paths match and do blend.
    const Resolved counts = resolved_of<Path>({key(0.0, path_of(4)), key(1.0, path_of(5)), key(2.0, path_of(5))});
    EXPECT_FALSE(counts.segs[0].blend);
    EXPECT_EQ(counts.segs[0].length, 0);
    EXPECT_TRUE(counts.segs[1].blend);
    EXPECT_EQ(counts.parts[1].size(), 30u);
    // The counts agree here, but one path is closed and the other open, which also rules out
    // blending.
    const Resolved flags = resolved_of<Path>({key(0.0, path_of(4)), key(1.0, path_of(4, true))});
    EXPECT_FALSE(flags.segs[0].blend);

    Path moved = path_of(1);
    // Tangents count towards the length: just the outgoing one differs, by (3, 4), so the distance
    // is 5. They follow the position in the flattened vertex, incoming before outgoing.
    moved.vertices[0].out_tangent = {3, 4};
    const Resolved both = resolved_of<Path>({key(0.0, path_of(1)), key(1.0, moved)});
    EXPECT_EQ(both.segs[0].length, 5);
    EXPECT_EQ(list(both.parts[1]), (std::vector<double>{0, 0, 0, 0, 3, 4}));
}

TEST(ResolveTrack, SpatialTangentsFollowTheChord) {
    std::vector<Key<Vec2>> keys = {key(0.0, Vec2{0, 0}), key(1.0, Vec2{10, 0}), key(2.0, Vec2{10, 10})};
    const Resolved r = resolved_of(keys, true);
    // The inner key's tangents are a sixth of the chord between its neighbours, (10, 10) / 6,
    // pointing back on the way in and forward on the way out. End keys have no such chord and get
    // zeros.
    EXPECT_NEAR(r.tan_in[1][0], -5.0 / 3, 1e-15);
    EXPECT_NEAR(r.tan_in[1][1], -5.0 / 3, 1e-15);
    EXPECT_NEAR(r.tan_out[1][0], 5.0 / 3, 1e-15);
    EXPECT_NEAR(r.tan_out[1][1], 5.0 / 3, 1e-15);
    for (std::size_t k : {0u, 2u}) {
        EXPECT_EQ(list(r.tan_in[k]), (std::vector<double>{0, 0}));
        EXPECT_EQ(list(r.tan_out[k]), (std::vector<double>{0, 0}));
    }
    // The arc table rises from 0 to the segment's length.
    ASSERT_TRUE(r.arc(0));
    const auto arc = *r.arc(0);
    EXPECT_EQ(arc.size(), kArcEntries);
    EXPECT_EQ(arc[0], 0);
    // Entry 32 is the last of the table's 33, so it holds the whole length.
    EXPECT_EQ(arc[32], r.segs[0].length);
    EXPECT_TRUE(std::is_sorted(arc.begin(), arc.end()));
    // The curve bends away from the straight line between its keys, whose length is 10.
    EXPECT_GT(r.segs[0].length, 10);

    // A tangent set by hand replaces just its own side; the incoming one is still derived from the
    // neighbours.
    keys[1].tangent_out = Vec2{4, 0};
    const Resolved explicit_out = resolved_of(keys, true);
    EXPECT_EQ(list(explicit_out.tan_out[1]), (std::vector<double>{4, 0}));
    EXPECT_NEAR(explicit_out.tan_in[1][0], -5.0 / 3, 1e-15);

    // Without the flag the tangents are not used at all.
    const Resolved plain = resolved_of(keys, false);
    EXPECT_TRUE(plain.tan_in[1].empty() && plain.tan_out[1].empty());
    EXPECT_FALSE(plain.arc(0));
    EXPECT_EQ(plain.segs[0].length, 10);
}

TEST(ResolveTrack, SpatialSegmentsOfTwoKeys) {
    const Resolved straight = resolved_of<Vec3>({key(0.0, Vec3{0, 0, 0}), key(1.0, Vec3{2, 3, 6})}, true);
    EXPECT_EQ(list(straight.tan_out[0]), (std::vector<double>{0, 0, 0}));
    // The length is sqrt(4 + 9 + 36) = 7, compared with a tolerance because it is computed
    // numerically.
    EXPECT_NEAR(straight.segs[0].length, 7, 1e-12);

    const Resolved still = resolved_of<Color>({key(0.0, Color{1, 1, 1, 1}), key(1.0, Color{1, 1, 1, 1})}, true);
    // A segment that goes nowhere still has its table, filled with zeros, so a reader of the table
    // must cope with a total of zero.
    ASSERT_TRUE(still.arc(0));
    EXPECT_EQ(list(*still.arc(0)), std::vector<double>(33, 0.0));
    EXPECT_EQ(still.segs[0].length, 0);
}
