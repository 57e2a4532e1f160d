/*
 * Checks the operations that work on a whole animated value, whichever form it has: constant,
 * track or separate parts. The tests sample values to flat numbers, rebuild typed values from
 * them, collect key times, join separate parts into one track and read velocities. Most cases use
 * linear keys with round numbers, so the expected results can be worked out by hand.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "test_keys.hpp"

using namespace animation;
using animation::test::key;
using animation::test::path_of;
using animation::test::track_of;

namespace {

// Takes the keys by value and moves them on, so a braced list of keys can be written in place.
Animated<double> keyed(std::vector<Key<double>> keys) { return Animated<double>(track_of(std::move(keys))); }

template <class T>
Animated<T> separate(std::vector<Animated<double>> parts) {
    return Animated<T>(Parts(std::move(parts)));
}

std::vector<double> sampled(const Param& p, double t) { return param_sample(p, t); }

}  // namespace

TEST(AnimatedSample, EveryFormGivesTheFlatForm) {
    EXPECT_EQ(sampled(Animated<Color>(Color{0.1, 0.2, 0.3, 0.4}), 3), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
    Path p = path_of(2, true);
    p.vertices[1].in_tangent = {5, 6};
    // Each vertex takes six numbers: position, in tangent, out tangent. The second vertex, at (1,
    // 1), gives 1, 1, 5, 6, 0, 0. The closed flag is not among the numbers.
    EXPECT_EQ(sampled(Animated<Path>(p), 0), (std::vector<double>{0, 0, 0, 0, 0, 0, 1, 1, 5, 6, 0, 0}));
    const Param parts = separate<Vec2>({keyed({key(0.0, 0.0), key(1.0, 10.0)}), 4.0});
    // The keyed part is halfway from 0 to 10 and the constant part stays at 4.
    EXPECT_EQ(sampled(parts, 0.5), (std::vector<double>{5, 4}));
    const Param track(std::in_place_index<1>, track_of<Angle>({key(0.0, Angle{0}), key(1.0, Angle{720})}));
    EXPECT_EQ(sampled(track, 0.25), std::vector<double>{180});  // never wrapped
}

TEST(AnimatedValueAt, RebuildsTypedValues) {
    // A missing part reads as zero.
    EXPECT_EQ(animated_value_at_vec3(separate<Vec3>({1.0, 2.0}), 0), (Vec3{1, 2, 0}));
    // Parts beyond the first are ignored for a single number.
    EXPECT_EQ(animated_value_at_number(separate<double>({7.0, 8.0, 9.0}), 0), 7);
    // Six numbers make one vertex, so the seventh is dropped, and a path built from parts is open.
    const Path from_parts = animated_value_at_path(separate<Path>({1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}), 0);
    EXPECT_EQ(from_parts, (Path{{Vertex{{1, 2}, {3, 4}, {5, 6}}}, false}));
    EXPECT_EQ(animated_value_at_color(
                  Animated<Color>(track_of<Color>({key(0.0, Color{0, 0, 0, 0}), key(1.0, Color{1, 1, 1, 1})})), 0.5),
              (Color{0.5, 0.5, 0.5, 0.5}));
}

TEST(AnimatedValueAt, PathTracksTakeTheClosedFlagOfTheKeyAtOrBefore) {
    const Animated<Path> p(track_of<Path>({key(0.0, path_of(3, false)), key(1.0, path_of(3, true))}));
    const struct {
        double t;
        // The flag cannot be blended: it stays false through 0.5 and switches exactly at the key
        // at 1. Times before the first key, and NaN, take the first key's flag.
        bool closed;
    } cases[] = {{-1, false}, {NAN, false}, {0.5, false}, {1, true}, {9, true}};
    for (const auto& c : cases) EXPECT_EQ(animated_value_at_path(p, c.t).closed, c.closed) << c.t;
}

TEST(AnimatedKeyTimes, SortedUnionWithoutRepeats) {
    const Animated<Vec2> parts = separate<Vec2>({keyed({key(1.0, 0.0), key(2.0, 1.0)}), keyed({key(1.0, 5.0)})});
    EXPECT_EQ(animated_key_times_vec2(parts), (std::vector<double>{1, 2}));
    // The two zeros compare equal, so they count as one time; the sign bit shows that -0.0 is the
    // one reported, although it comes from the second part.
    const auto zeros = animated_key_times_vec2(separate<Vec2>({keyed({key(0.0, 0.0)}), keyed({key(-0.0, 0.0)})}));
    ASSERT_EQ(zeros.size(), 1u);
    EXPECT_TRUE(std::signbit(zeros[0]));
    EXPECT_TRUE(animated_key_times_number(3.0).empty());

    // A roving key is reported where resolution put it.
    Key<double> roving = key(1.0, 10.0);
    roving.roving = true;
    const auto retimed = animated_key_times_number(keyed({key(0.0, 0.0), roving, key(2.0, 10.0)}));
    // The value travels its whole way from 0 to 10 before the roving key, which moves that key
    // from 1 to 1.98, close to the last key but still before it.
    EXPECT_DOUBLE_EQ(retimed[1], 1.98);
}

TEST(AnimatedJoin, SeparatePartsBecomeOneLinearTrack) {
    // With no keys in either part the join gives a constant, not a track with one key.
    EXPECT_EQ(*animated_join_vec2(separate<Vec2>({1.0, 2.0})), Animated<Vec2>(Vec2{1, 2}));

    Key<double> eased = key(1.0, 0.5, Interp::Bezier, Interp::Hold);
    // The ease, the hold and the roving flag are set away from their defaults so that the checks
    // below can show that none of them survives the join.
    eased.ease_out = {4, 0.9};
    eased.roving = true;
    const Animated<Color> color = separate<Color>({keyed({key(0.0, 0.0), eased, key(2.0, 1.0)}), 0.2, 0.3, 0.4});
    const auto joined = animated_join_color(color);
    ASSERT_TRUE(joined);
    const Track<Color>* t = joined->track();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->keys().size(), 3u);
    const Key<Color>& middle = t->keys()[1];
    EXPECT_DOUBLE_EQ(middle.time, 1.0);
    // Only the first part has a key at 1; the other three numbers are sampled from their
    // constants.
    EXPECT_EQ(middle.value, (Color{0.5, 0.2, 0.3, 0.4}));
    EXPECT_EQ(middle.interp_in, Interp::Linear);
    EXPECT_EQ(middle.interp_out, Interp::Linear);
    EXPECT_EQ(middle.ease_out, (Ease{0, kOneThird}));
    EXPECT_FALSE(middle.roving || middle.auto_ || middle.continuous || middle.tangent_in);
    EXPECT_FALSE(t->spatial() || t->loop_in || t->loop_out || t->wiggle);
    EXPECT_EQ(animated_key_times_color(*joined).size(), 3u);
    std::vector<double> out;
    animated_sample_color(*joined, 1.5, out);
    ASSERT_EQ(out.size(), 4u);
    // Linear from 0.5 at time 1 to 1 at time 2 gives 0.75 at 1.5.
    EXPECT_NEAR(out[0], 0.75, 1e-12);
    EXPECT_EQ(out[3], 0.4);

    // A value that is not in separate parts comes back equal to what went in.
    const Animated<double> plain = keyed({key(0.0, 1.0)});
    EXPECT_EQ(*animated_join_number(plain), plain);
}

TEST(AnimatedJoin, TooManyKeysTogetherFail) {
    std::vector<Key<double>> many;
    for (int k = 0; k < 100000; ++k) many.push_back(key(k * 0.01, 0.0));
    // The key at 0.005 falls between the first two of the other part, so the union has 100001
    // times, and that is refused although the longer part holds 100000.
    const Animated<Vec2> parts = separate<Vec2>({keyed(std::move(many)), keyed({key(0.005, 1.0)})});
    const Animated<Vec2> before = parts;
    const auto joined = animated_join_vec2(parts);
    ASSERT_FALSE(joined);
    EXPECT_EQ(joined.error(), AnimationError::invalid(reason::kTooManyKeys));
    EXPECT_EQ(parts, before);
}

TEST(AnimatedNumberOps, VelocityHasKeysAndBoxedTracks) {
    EXPECT_EQ(animated_velocity_number(3.0, 1), std::vector<double>{0});
    // The result has one rate per part, even for a single number given two parts: about 10 for the
    // keyed part and exactly 0 for the constant.
    const auto rates = animated_velocity_number(separate<double>({keyed({key(0.0, 0.0), key(1.0, 10.0)}), 2.0}), 0.5);
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_NEAR(rates[0], 10, 1e-9);
    EXPECT_EQ(rates[1], 0);

    EXPECT_FALSE(param_has_keys(Animated<Vec2>(Vec2{})));
    EXPECT_FALSE(param_has_keys(separate<Vec2>({1.0, 2.0})));
    // One keyed part is enough for the whole parameter to count as keyed.
    EXPECT_TRUE(param_has_keys(separate<Vec2>({1.0, keyed({key(0.0, 2.0)})})));
    EXPECT_TRUE(param_has_keys(Animated<Path>(track_of<Path>({key(0.0, path_of(1))}))));
    // The keys are given out of order; their times come back sorted.
    EXPECT_EQ(param_key_times(Animated<Vec3>(track_of<Vec3>({key(3.0, Vec3{}), key(1.0, Vec3{})}))),
              (std::vector<double>{1, 3}));

    auto boxed = track_from_keys_number_boxed({key(0.0, 1.0)});
    ASSERT_TRUE(boxed);
    EXPECT_TRUE(boxed->track());
    EXPECT_EQ(track_from_keys_number_boxed({}).error(), AnimationError::invalid(reason::kNoKeys));
}

TEST(PointsAtStart, EveryForm) {
    const PointList curve{{{0, 0}, {1, 1}}};
    const PointList later{{{0, 0.5}, {1, 0.5}}};
    EXPECT_EQ(points_at_start(curve), curve);
    // The start is time 0. The first key is at 1, so the value before it is the first key's; in
    // the next case both keys are already past, so the last key's value holds.
    EXPECT_EQ(points_at_start(Animated<PointList>(track_of<PointList>({key(1.0, curve), key(2.0, later)}))), curve);
    EXPECT_EQ(points_at_start(Animated<PointList>(track_of<PointList>({key(-2.0, curve), key(-1.0, later)}))), later);
    // A point takes two numbers, so the third is left over and dropped.
    EXPECT_EQ(points_at_start(Animated<PointList>(Parts{1.0, 2.0, 3.0})), (PointList{{{1, 2}}}));
}
