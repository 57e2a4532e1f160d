/*
 * Checks what a track yields at a given time: the easing between keys, holds, curved motion,
 * loops, wiggle and velocity. Most tests build a small track, sample it through the local helpers
 * and compare with numbers worked out beforehand. The last tests skip the track and call the curve
 * helpers and the resolved-record samplers directly, to reach inputs such as a segment of zero
 * duration. Many cases share one track running from 0 to 10 over one second, so an expected value
 * reads as ten times the eased progress.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "animation/sampling.hpp"
#include "test_keys.hpp"

using namespace animation;
using animation::test::key;
using animation::test::kInf;
using animation::test::path_of;
using animation::test::track_of;

namespace {

template <class T>
std::vector<double> at(const Track<T>& track, double t) {
    std::vector<double> out{99, 99, 99};  // the sampler empties it first
    track_sample(track, t, out);
    return out;
}

// The size check does not stop the test, so an empty result must not be indexed. NAN is returned
// instead, and it fails the comparison that follows.
double at1(const Track<double>& track, double t) {
    const auto v = at(track, t);
    EXPECT_EQ(v.size(), 1u);
    return v.empty() ? NAN : v[0];
}

// Both keys get the same interpolation on both sides, so the single segment is of one kind
// throughout.
Track<double> line(Interp interp = Interp::Linear) {
    return track_of<double>({key(0.0, 0.0, interp, interp), key(1.0, 10.0, interp, interp)});
}

struct TimeValue {
    double t, v;
};

void expect_values(const Track<double>& track, std::initializer_list<TimeValue> cases, double tol = 1e-12) {
    for (const auto& c : cases) EXPECT_NEAR(at1(track, c.t), c.v, tol) << "at " << c.t;
}

}  // namespace

TEST(TrackSample, LinearSegmentsAndTimesOutsideTheKeys) {
    // The tolerance of 0 demands exact results. NaN and both infinities give the first key's
    // value, so +infinity yields 0 although the finite time 5 yields the last value, 10.
    expect_values(line(), {{0.25, 2.5}, {-1, 0}, {1, 10}, {5, 10}, {NAN, 0}, {kInf, 0}, {-kInf, 0}}, 0);
}

TEST(TrackSample, DefaultEaseIsASmoothstep) {
    const Track<double> t = line(Interp::Bezier);
    // The curve is 3u^2 - 2u^3 scaled by 10: at u = 0.1 that is 0.03 - 0.002 = 0.028, hence 0.28.
    EXPECT_DOUBLE_EQ(at1(t, 0.1), 0.28);
    EXPECT_DOUBLE_EQ(at1(t, 0.25), 1.5625);
    EXPECT_DOUBLE_EQ(at1(t, 0.5), 5);
    EXPECT_DOUBLE_EQ(at1(t, 0.75), 8.4375);
}

TEST(TrackSample, EasesOvershootWithoutClamping) {
    Key<double> a = key(0.0, 0.0, Interp::Bezier, Interp::Bezier), b = key(2.0, 10.0, Interp::Bezier, Interp::Bezier);
    // A speed of 30 leaving the first key is far above the mean speed of 10 / 2 = 5, so the value
    // passes 10 and is above 20 at 0.9 s. Clamping to the range of the two keys would break these
    // cases.
    a.ease_out = {30, 0.7};
    b.ease_in = {-5, 0.2};
    expect_values(
        track_of<double>({a, b}),
        {{0.1, 2.9370009420029706}, {0.25, 7.088118655999748}, {0.5, 13.212191717112011}, {0.9, 20.252660004679434}});
}

TEST(TrackSample, EaseSpeedsMoveAFlatSegmentAwayAndBack) {
    Key<double> a = key(0.0, 5.0, Interp::Bezier, Interp::Bezier), b = key(1.0, 5.0, Interp::Bezier, Interp::Bezier);
    // With both influences at a third, curve parameter and time agree, and the value is 5 + 10u(1
    // - u)^2. At u = 0.25 that is 5 + 10 * 0.25 * 0.5625 = 6.40625.
    a.ease_out = {10, kOneThird};
    expect_values(track_of<double>({a, b}), {{0.25, 6.40625}, {0.5, 6.25}, {0.75, 5.46875}});

    // Off one dimension a segment of no length stays put.
    Key<Vec2> c = key(0.0, Vec2{5, 1}, Interp::Bezier, Interp::Bezier),
              d = key(1.0, Vec2{5, 1}, Interp::Bezier, Interp::Bezier);
    // The ease is the same as above, but a segment between equal points has no direction to move
    // in.
    c.ease_out = {10, kOneThird};
    EXPECT_EQ(at(track_of<Vec2>({c, d}), 0.25), (std::vector<double>{5, 1}));
}

TEST(TrackSample, HoldSegments) {
    expect_values(track_of<double>({key(0.0, 0.0, Interp::Linear, Interp::Hold), key(1.0, 10.0), key(2.0, 20.0)}),
                  {{0.5, 0}, {1, 10}, {1.5, 15}, {2, 20}, {3, 20}}, 0);
    // An incoming hold eases like a bezier side.
    expect_values(track_of<double>({key(0.0, 0.0), key(1.0, 10.0, Interp::Hold, Interp::Linear)}),
                  {{0.25, 2.96875}, {0.5, 6.25}});
}

TEST(TrackSample, RovingKeysAreReachedAtTheirNewTimes) {
    Key<double> moving = key(0.2, 10.0);
    moving.roving = true;
    const Track<double> t = track_of<double>({key(0.0, 0.0), moving, key(3.0, 30.0)});
    // The stored time 0.2 is replaced on resolving, so the key's real time has to be read from the
    // record.
    const double at_key = t.resolved().times[1];
    ASSERT_GT(at_key, 1.0);  // a third of the way along the values
    // Sampling just before and just after the key shows that the value is continuous there.
    expect_values(t, {{at_key - 1e-9, 10}, {at_key + 1e-9, 10}, {3 - 1e-9, 30}}, 1e-6);
}

TEST(TrackSample, StraightVectorSegments) {
    EXPECT_EQ(at(track_of<Vec2>({key(0.0, Vec2{0, 0}), key(1.0, Vec2{3, 4})}), 0.25), (std::vector<double>{0.75, 1}));
    // The same smoothstep runs along the straight line: at 0.25 s the progress is 0.15625, giving
    // 3 * 0.15625 = 0.46875 and 4 * 0.15625 = 0.625.
    const auto eased = track_of<Vec2>(
        {key(0.0, Vec2{0, 0}, Interp::Bezier, Interp::Bezier), key(1.0, Vec2{3, 4}, Interp::Bezier, Interp::Bezier)});
    const auto quarter = at(eased, 0.25), half = at(eased, 0.5);
    EXPECT_DOUBLE_EQ(quarter[0], 0.46875);
    EXPECT_DOUBLE_EQ(quarter[1], 0.625);
    EXPECT_DOUBLE_EQ(half[0], 1.5);
    EXPECT_DOUBLE_EQ(half[1], 2);
}

TEST(TrackSample, SpatialSegmentsMoveAtEqualLengthsAlongTheCurve) {
    Key<Vec2> a = key(0.0, Vec2{0, 0}), b = key(1.0, Vec2{10, 0});
    // Tangents are offsets from their key, so the control points are (0, 5) and (10, 5), and the
    // middle of the arch is at height 0.75 * 5 = 3.75.
    a.tangent_out = Vec2{0, 5};
    b.tangent_in = Vec2{0, 5};
    const auto arch = track_of<Vec2>({a, b}, true);
    // Feeding time straight in as the curve parameter would give (1.5625, 2.8125) at 0.25. The
    // expected point lies further on because time is first turned into a share of the length.
    const struct {
        double t, x, y;
    } cases[] = {{0.1, 0.28264232775482245, 1.3558555540545096},
                 {0.25, 1.668395671919482, 2.8809460135306737},
                 {0.5, 4.999999999999998, 3.75}};
    for (const auto& c : cases) {
        const auto v = at(arch, c.t);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_NEAR(v[0], c.x, 1e-13) << c.t;
        EXPECT_NEAR(v[1], c.y, 1e-13) << c.t;
    }
}

TEST(TrackSample, PathsOfDifferentShapesDoNotBlend) {
    // A vertex flattens to six numbers, so the two paths give 24 and 30. The first shape stays
    // until the second key's time. The velocity there has the size of the path shown at that time
    // and is all zeros, as the two sides have nothing to subtract.
    const auto paths = track_of<Path>({key(0.0, path_of(4)), key(1.0, path_of(5))});
    EXPECT_EQ(at(paths, 0.999).size(), 24u);
    EXPECT_EQ(at(paths, 1.0).size(), 30u);
    EXPECT_EQ(track_velocity(paths, 1.0), std::vector<double>(30, 0.0));
}

TEST(TrackSample, LoopsAfterTheLastKey) {
    // At 1.25 s the track is a quarter into its second round: Cycle restarts at 2.5, PingPong runs
    // back to 7.5 and Offset adds the 10 gained per round. Continue goes on at the end speed, 10 +
    // 10 * 1. Time 1 is still the last key and not yet the wrapped start.
    const struct {
        LoopMode mode;
        std::vector<TimeValue> values;
    } cases[] = {
        {LoopMode::Cycle, {{1.25, 2.5}, {2, 0}, {1, 10}}},
        {LoopMode::PingPong, {{1.25, 7.5}, {2.25, 2.5}}},
        {LoopMode::Offset, {{1.25, 12.5}, {2, 20}}},
        {LoopMode::Continue, {{2, 19.999999999999787}}},
    };
    for (const auto& c : cases) {
        Track<double> t = line();
        t.loop_out = Loop{c.mode, 0};
        for (const auto& tv : c.values) EXPECT_NEAR(at1(t, tv.t), tv.v, 1e-9) << int(c.mode) << " at " << tv.t;
    }
}

TEST(TrackSample, LoopsBeforeTheFirstKey) {
    // Before the first key the rounds count backwards: Offset at -0.5 takes the middle value 5
    // less one gain of 10, and PingPong mirrors around time 0.
    const struct {
        LoopMode mode;
        std::vector<TimeValue> values;
    } cases[] = {
        {LoopMode::Offset, {{-0.5, -5}}},
        {LoopMode::PingPong, {{-0.25, 2.5}, {-0.5, 5}, {-1, 10}}},
        {LoopMode::Continue, {{-1, -10}}},
    };
    for (const auto& c : cases) {
        Track<double> t = line();
        t.loop_in = Loop{c.mode, 0};
        for (const auto& tv : c.values) EXPECT_NEAR(at1(t, tv.t), tv.v, 1e-9) << int(c.mode) << " at " << tv.t;
    }
}

TEST(TrackSample, LoopKeyCountsPickTheLoopedSpan) {
    Track<double> t = track_of<double>({key(0.0, 0.0), key(1.0, 10.0), key(3.0, 30.0)});
    // The count is in segments, taken from the end the loop belongs to. 3.5 is half a second past
    // the end, so it wraps to 1.5 s in the last segment and reads 15.
    t.loop_out = Loop{LoopMode::Cycle, 1};
    t.loop_in = Loop{LoopMode::Cycle, 1};
    EXPECT_DOUBLE_EQ(at1(t, 3.5), 15);  // 1 s .. 3 s
    EXPECT_DOUBLE_EQ(at1(t, -0.5), 5);  // 0 s .. 1 s
    // A count of 0, or one above the two segments there are, loops the whole track: 3.5 wraps to
    // 0.5 s and -0.5 to 2.5 s.
    t.loop_out = Loop{LoopMode::Cycle, 5};
    t.loop_in = Loop{LoopMode::Cycle, 0};
    EXPECT_DOUBLE_EQ(at1(t, 3.5), 5);  // the whole track
    EXPECT_DOUBLE_EQ(at1(t, -0.5), 25);
    // A single key never loops.
    Track<double> one = track_of<double>({key(1.0, 4.0)});
    one.loop_out = one.loop_in = Loop{LoopMode::Offset, 0};
    EXPECT_EQ(at1(one, 7), 4);
}

TEST(TrackSample, WiggleNoise) {
    Track<double> still = track_of<double>({key(0.0, 0.0)});
    still.wiggle = Wiggle{1, 1, 1, 0.5, 0};
    // The noise is zero wherever time multiplied by the wiggle's first number is whole: here at 0
    // and 1 s, and below, with 2 as that number, at 0.5 s.
    expect_values(
        still, {{0.25, -0.414480886929394}, {0.5, -0.39128436545817435}, {1, 0}, {1.5, -0.36446054011302254}, {0, 0}});
    still.wiggle->octaves = 0;  // stands for one octave
    EXPECT_NEAR(at1(still, 0.25), -0.414480886929394, 1e-12);

    Track<Vec2> moving = track_of<Vec2>({key(0.0, Vec2{1, 2}), key(1.0, Vec2{1, 2})});
    moving.wiggle = Wiggle{2, 10, 3, 0.5, 42};
    const auto quarter = at(moving, 0.25);
    // The noise is added to the sampled value, and each component gets its own.
    EXPECT_NEAR(quarter[0], 1 - 1.4264001421111894, 1e-12);
    EXPECT_NEAR(quarter[1], 2 - 3.1540397690011956, 1e-12);
    EXPECT_EQ(at(moving, 0.5), (std::vector<double>{1, 2}));
    EXPECT_EQ(at(moving, 0.0), (std::vector<double>{1, 2}));

    // Huge times saturate the lattice cell instead of overflowing.
    EXPECT_TRUE(std::isfinite(wiggle_noise(Wiggle{1000, 1, 10, 1, 7}, 1e300, 3)));
}

TEST(TrackSample, WiggleUsesTheRealTimeOnALoop) {
    Track<double> t = line();
    t.loop_out = Loop{LoopMode::Cycle, 0};
    t.wiggle = Wiggle{3, 2, 2, 0.5, 9};
    // The value wraps to 0.3 s and gives 3, but the noise is read at 1.3 s, so the wiggle does not
    // repeat with the loop.
    EXPECT_DOUBLE_EQ(at1(t, 1.3), 3 + wiggle_noise(*t.wiggle, 1.3, 0));
}

TEST(TrackVelocity, CentralDifference) {
    const Track<double> t = line();
    // At the last key one side rises at 10 and the other is flat, so the difference across it
    // averages to 5.
    const struct { double t, v; } cases[] = {{0.5, 10}, {1, 5}, {2, 0}};
    for (const auto& c : cases) {
        const auto v = track_velocity(t, c.t);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_NEAR(v[0], c.v, 1e-9) << c.t;
    }
    const auto planar = track_velocity(track_of<Vec2>({key(0.0, Vec2{0, 0}), key(1.0, Vec2{3, -4})}), 0.5);
    ASSERT_EQ(planar.size(), 2u);
    EXPECT_NEAR(planar[0], 3, 1e-9);
    EXPECT_NEAR(planar[1], -4, 1e-9);
}

TEST(CurveHelpers, ArcParameterLookUp) {
    const std::vector<double> table = {0, 1, 3};
    // The table holds lengths at even parameter steps. Half of the total 3 is 1.5, a quarter of
    // the way from entry 1 to entry 2, so the parameter is (1 + 0.25) / 2 = 0.625.
    EXPECT_DOUBLE_EQ(arc_param_at(table, 0.5), 0.625);
    EXPECT_DOUBLE_EQ(arc_param_at(table, 1), 1);
    EXPECT_EQ(arc_param_at(table, 0), 0);
    // Fractions outside 0..1 come back unchanged, as does any fraction when the total length is
    // zero and there is nothing to divide by.
    EXPECT_EQ(arc_param_at(table, 1.5), 1.5);
    EXPECT_EQ(arc_param_at(table, -0.25), -0.25);
    EXPECT_TRUE(std::isnan(arc_param_at(table, NAN)));
    EXPECT_EQ(arc_param_at(std::vector<double>{0, 0, 0}, 0.4), 0.4);
    EXPECT_EQ(arc_param_at(std::vector<double>{0, 0, 2}, 0.0), 0.0);
}

TEST(CurveHelpers, BezierPointsAndSums) {
    std::vector<double> out{7};
    // The control points are absolute here, and what the output held before is dropped. The middle
    // is ((3 * 4 + 4) / 8, (3 * 4 + 3 * 4) / 8) = (2, 3).
    bezier_points(std::vector<double>{0, 0}, std::vector<double>{0, 4}, std::vector<double>{4, 4},
                  std::vector<double>{4, 0}, 0.5, out);
    EXPECT_EQ(out, (std::vector<double>{2, 3}));
    // The shorter list sets the length of the sum, so the 3 has no partner and is left out.
    EXPECT_EQ(add_parts(std::vector<double>{1, 2, 3}, std::vector<double>{10, 20}), (std::vector<double>{11, 22}));
}

TEST(SampleResolved, ZeroLengthSegmentShowsTheLaterKey) {
    // The record is copied, since the track that owns it is a temporary, and the copy can then be
    // given two equal times.
    Resolved r = track_of<double>({key(0.0, 0.0), key(1.0, 10.0)}).resolved();
    r.times = {0.0, 0.0};
    std::vector<double> out;
    sample_resolved(r, 0.0, out);
    EXPECT_EQ(out, std::vector<double>{0.0});
    sample_loop(r, 0, 1, LoopMode::Cycle, true, 5.0, out);  // a span of nothing samples plainly
    EXPECT_EQ(out, std::vector<double>{10.0});
}
