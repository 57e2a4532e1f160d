/*
 * Checks what a graph editor would draw for a parameter: sampled values and speeds over a time
 * window, the ease handles of keys, and the marks showing where keys lie and how they look.
 * Parameters come as constants, tracks or separate parts, and each test wraps such a value and
 * compares the returned lists. Graph samples follow the values over time, whereas handles exist
 * just for whole tracks and marks are read from the stored keys.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "animation/key_marks.hpp"
#include "animation/value_graph.hpp"
#include "kind_fixtures.hpp"

using namespace animation;
using namespace animation::test;

namespace {

std::vector<double> times_of(const std::vector<GraphSample>& graph) {
    std::vector<double> times;
    for (const GraphSample& s : graph) times.push_back(s.time);
    return times;
}

// Two samples one second apart are requested and the first is used. An empty graph turns into NAN,
// which fails the comparison in the caller.
double speed_at(const Param& p, double t) {
    const auto graph = param_graph(p, 2, t, t + 1);
    return graph.empty() ? NAN : graph[0].speed;
}

// The move takes exactly one second, so its speed equals the distance covered.
template <class T>
Param moving(T from, T to) {
    return param_of(track_of<T>({key(0.0, from), key(1.0, to)}));
}

}  // namespace

TEST(ParamGraph, SampleTimesSpanTheWindowInEitherDirection) {
    // The value equals the time on this track, so each sample can be checked against its own time.
    const Param p = keyed_param<double>({{0, 0}, {4, 4}});
    const struct {
        std::size_t n;
        double t0, t1;
        Times times;
    } cases[] = {
        {2, 0, 1, {0, 1}},
        {5, 0, 1, {0, 0.25, 0.5, 0.75, 1}},
        {3, 2, 1, {2, 1.5, 1}},
        {1, 3, 9, {3}},
    };
    for (const auto& c : cases) {
        const auto graph = param_graph(p, c.n, c.t0, c.t1);
        EXPECT_EQ(times_of(graph), c.times) << c.n << " " << c.t0 << " " << c.t1;
        for (const GraphSample& s : graph) EXPECT_EQ(s.values, Times{s.time});
    }
}

TEST(ParamGraph, AWindowWithAnEndNotFiniteIsEmpty) {
    const Param p = Animated<double>(1.0);
    // Each bad value is tried at both ends, since one finite end is not enough.
    for (const double end : {kNaN, kInf, -kInf}) {
        EXPECT_TRUE(param_graph(p, 10, 0, end).empty());
        EXPECT_TRUE(param_graph(p, 10, end, 0).empty());
    }
}

TEST(ParamGraph, ConstantsHaveNoSpeed) {
    const auto number = param_graph(Animated<double>(3.0), 3, 0, 1);
    for (const GraphSample& s : number) {
        EXPECT_EQ(s.values, Times{3});
        EXPECT_EQ(s.speed, 0);
    }
    const auto empty_path = param_graph(Animated<Path>(Path{}), 2, 0, 1);
    EXPECT_TRUE(empty_path[0].values.empty());
    // A path without vertices has no numbers to show. The sign bit is tested because equality with
    // 0 would accept either zero.
    EXPECT_TRUE(std::signbit(empty_path[0].speed));
    EXPECT_EQ(speed_at(Animated<Color>(Color{1, 1, 1, 1}), 0), 0);
}

TEST(ParamGraph, OneNumberKeepsItsSignOtherKindsShowTheLengthOfTheVelocity) {
    // A number or an angle can run backwards, so its speed is signed. For the others the
    // components are joined into one length: the colour's four changes of 1 give sqrt(4) = 2, and
    // the path's moved vertex gives 5.
    const struct {
        const char* what;
        Param p;
        double speed;
    } cases[] = {
        {"number", moving(4.0, 2.0), -2},
        {"angle", moving(Angle{0}, Angle{-90}), -90},
        {"vec2", moving(Vec2{0, 0}, Vec2{3, 4}), 5},
        {"vec3", moving(Vec3{0, 0, 0}, Vec3{1, 2, 2}), 3},
        {"color", moving(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}), 2},
        {"path", moving(path_of(1), Path{{Vertex{{3, 4}, {}, {}}}, false}), 5},
        {"separate", separate_param<Vec2>({number_line({{0, 0}, {1, 1}}), 7.0}), 1},
        {"separate constants", separate_param<Vec2>({1.0, 2.0}), 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(speed_at(c.p, 0.5), c.speed, 1e-6) << c.what;
}

TEST(ParamGraphHandles, OnlyTracksHaveHandles) {
    EXPECT_TRUE(param_graph_handles(Animated<double>(1.0)).empty());
    // A keyed part is not enough: a parameter split into separate parts has no handles of its own.
    EXPECT_TRUE(param_graph_handles(separate_param<Vec2>({number_line({{0, 0}}), 1.0})).empty());
}

TEST(ParamGraphHandles, LinearKeysHaveTheirNumbersButNoHandles) {
    const auto handles = param_graph_handles(keyed_param<Vec2>({{0, 1}, {2, 3}}));
    ASSERT_EQ(handles.size(), 2u);
    // Comparing with a record in which just time and values are set shows that the remaining
    // fields keep their defaults.
    KeyHandles last;
    last.values = {3, 3};
    last.time = 2;
    EXPECT_EQ(handles[1], last);
}

TEST(ParamGraphHandles, OneNumberTracksPlaceValueHandlesByInfluenceAndSpeed) {
    Key<double> first = key(0.0, 10.0, Interp::Linear, Interp::Bezier);
    first.ease_out = {3, 0.5};
    Key<double> second = key(2.0, 0.0, Interp::Bezier, Interp::Bezier);
    second.ease_in = {-1, 0.25};
    const auto handles = param_graph_handles(param_of(track_of<double>({first, second})));
    ASSERT_EQ(handles.size(), 2u);
    // A handle lies at the influence's share of the segment's duration: 0.5 * 2 = 1 s after the
    // key. Its value follows the speed for that long, 10 + 3 * 1 = 13.
    EXPECT_EQ(handles[0].out_speed_handle, (GraphPoint{1, 3}));
    EXPECT_EQ(handles[0].out_value_handle, (GraphPoint{1, 13}));
    EXPECT_FALSE(handles[0].in_speed_handle);
    // The incoming side counts back from the key: 2 - 0.25 * 2 = 1.5, and the value there is 0 -
    // (-1 * 0.5) = 0.5.
    EXPECT_EQ(handles[1].in_speed_handle, (GraphPoint{1.5, -1}));
    EXPECT_EQ(handles[1].in_value_handle, (GraphPoint{1.5, 0.5}));
    EXPECT_FALSE(handles[1].out_speed_handle);  // no segment follows the last key
}

TEST(ParamGraphHandles, NoIncomingHandleAfterAHold) {
    const auto handles = param_graph_handles(param_of(track_of<double>(
        {key(0.0, 0.0, Interp::Linear, Interp::Hold), key(1.0, 1.0, Interp::Bezier, Interp::Bezier)})));
    // The key itself is bezier on both sides, but the held segment before it has no curve to
    // shape.
    EXPECT_FALSE(handles[1].in_speed_handle);
    EXPECT_FALSE(handles[1].in_value_handle);
}

TEST(ParamGraphHandles, TracksOfSeveralNumbersGetSpeedHandlesOnly) {
    const auto handles = param_graph_handles(param_of(track_of<Vec2>(
        {key(0.0, Vec2{}), key(1.0, Vec2{1, 1}, Interp::Bezier, Interp::Bezier), key(2.0, Vec2{2, 0})})));
    ASSERT_EQ(handles.size(), 3u);
    EXPECT_TRUE(handles[1].in_speed_handle && handles[1].out_speed_handle);
    // One speed describes the motion as a whole and gives no slope for each single number, so
    // there is no value handle to place.
    EXPECT_FALSE(handles[1].in_value_handle || handles[1].out_value_handle);
    // The default influence of a third reaches back from the key at 1 s over a segment of one
    // second.
    EXPECT_DOUBLE_EQ(handles[1].in_speed_handle->time, 1 - kOneThird);
}

TEST(KeyMarks, ShapesFollowTheOutgoingHoldThenBezierOrAuto) {
    // An outgoing hold wins over everything, even auto. Next, auto or a bezier on either side
    // gives the bezier shape. An incoming hold has no say, as the first row shows.
    const struct {
        Interp in, out;
        bool auto_;
        Interp shape;
    } cases[] = {
        {Interp::Hold, Interp::Linear, false, Interp::Linear},
        {Interp::Hold, Interp::Linear, true, Interp::Bezier},
        {Interp::Bezier, Interp::Hold, true, Interp::Hold},
        {Interp::Bezier, Interp::Linear, false, Interp::Bezier},
        {Interp::Linear, Interp::Bezier, false, Interp::Bezier},
        {Interp::Linear, Interp::Linear, false, Interp::Linear},
    };
    for (const auto& c : cases) {
        Key<double> k = key(1.0, 0.0, c.in, c.out);
        k.auto_ = c.auto_;
        EXPECT_EQ(key_marks(param_of(track_of<double>({k}))), (std::vector<KeyMark>{{1.0, c.shape}}));
    }
}

TEST(KeyMarks, TracksMarkTheirStoredTimes) {
    Key<double> roving = key(1.0, 10.0);
    roving.roving = true;
    // These keys resolve to a middle time of 1.98, but the mark stays at the stored 1, where the
    // key was placed.
    const auto marks = key_marks(param_of(track_of<double>({key(0.0, 0.0), roving, key(2.0, 10.0)})));
    EXPECT_EQ(marks, (std::vector<KeyMark>{{0, Interp::Linear}, {1, Interp::Linear}, {2, Interp::Linear}}));
}

TEST(KeyMarks, SeparatePartsMergeMarksCloserThanANanosecond) {
    // The two marks are half a nanosecond apart, so one remains, with the time and shape of the
    // earlier; the later key's hold is not shown.
    const Param same_time = separate_param<Vec2>(
        {number_line({{1.0, 0}}),
         Animated<double>(track_of<double>({key(1.0 + 5e-10, 0.0, Interp::Linear, Interp::Hold)}))});
    EXPECT_EQ(key_marks(same_time), (std::vector<KeyMark>{{1.0, Interp::Linear}}));

    // Marks are ordered by time across the parts, then compared with the last one kept. 6e-10
    // merges into 0, and 1.2e-9 stays because it is measured from 0 and not from the dropped mark.
    const Param run = separate_param<Color>(
        {number_line({{1.2e-9, 0}, {3, 0}}), 0.5, number_line({{0, 0}}), number_line({{6e-10, 0}})});
    EXPECT_EQ(key_marks(run),
              (std::vector<KeyMark>{{0, Interp::Linear}, {1.2e-9, Interp::Linear}, {3, Interp::Linear}}));

    // Constants have no keys and so no marks, whether they are split into parts or whole.
    EXPECT_TRUE(key_marks(separate_param<Vec3>({1.0, 2.0, 3.0})).empty());
    EXPECT_TRUE(key_marks(Animated<Path>(path_of(2))).empty());
}
