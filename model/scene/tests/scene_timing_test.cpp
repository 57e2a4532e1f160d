/*
 * Checks how a composition time is turned into layer activity, source time and motion blur sample
 * times. Each function is called directly on small hand-built layers, with a FakeMovie or an empty
 * Comp where a source length matters. Much of the weight is on NaN, infinite and near-zero input,
 * which must fall back to a plain value and not spread into the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "model/scene/timing.hpp"
#include "scene_fixtures.hpp"

namespace {

using namespace model::scene;
using scene_test::FakeMovie;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SceneTiming, ALayerTakesPartFromItsInPointUntilBeforeItsOutPoint) {
    Layer l;
    l.in_point = 1;
    l.out_point = 3;
    EXPECT_TRUE(takes_part_at(l, 1));
    EXPECT_TRUE(takes_part_at(l, 2.999));
    EXPECT_FALSE(takes_part_at(l, 3));
    EXPECT_FALSE(takes_part_at(l, 0.999));
    // A NaN time lies in no range, so the layer is left out.
    EXPECT_FALSE(takes_part_at(l, kNaN));
    l.in_point = -kInf;
    l.out_point = kInf;
    EXPECT_TRUE(takes_part_at(l, -1e300));
}

TEST(SceneTiming, SourceTimeFollowsTheTimeMap) {
    auto nested = std::make_shared<Comp>();
    nested->duration = 5;
    struct Case {
        const char* name;
        double stretch;
        bool reversed;
        Source source;
        double start, t, want;
    };
    // The plain result is (t - start) / stretch, so stretch 2 turns 3 into 1.5. A stretch that is
    // zero, tiny or not finite counts as 1, giving 4 - 1 = 3. Reversal subtracts that result from
    // the source length: 10 - 3 = 7 for the movie, and 5 - 4 / 2 = 3 for the nested composition. A
    // source without a length is only negated, giving -3.
    const Case cases[] = {
        {"plain", 1, false, {}, 0, 3, 3},
        {"start", 1, false, {}, 2, 2, 0},
        {"half speed", 2, false, {}, 0, 3, 1.5},
        {"negative stretch", -2, false, {}, 0, 3, -1.5},
        {"stretch 0", 0, false, {}, 1, 4, 3},
        {"stretch 1e-7", 1e-7, false, {}, 1, 4, 3},
        {"stretch NaN", kNaN, false, {}, 1, 4, 3},
        {"stretch inf", kInf, false, {}, 1, 4, 3},
        {"movie of 10 s reversed", 1, true, {std::make_shared<FakeMovie>(10.0)}, 0, 3, 7},
        {"movie without length reversed", 1, true, {std::make_shared<FakeMovie>(std::nullopt)}, 0, 3, -3},
        {"nested reversed", 2, true, {std::shared_ptr<const Comp>(nested)}, 0, 4, 3},
        {"transition reversed", 1, true, {platform::Box<TransitionSource>(TransitionSource{})}, 0, 3, -3},
    };
    for (const Case& c : cases) {
        Layer l;
        l.time.stretch = c.stretch;
        l.time.reversed = c.reversed;
        l.source = c.source;
        l.start = c.start;
        EXPECT_DOUBLE_EQ(source_time(l, c.t), c.want) << c.name;
    }
}

TEST(SceneTiming, RemapOverridesStretchAndReversal) {
    Layer l;
    l.start = 1;
    l.time.stretch = 4;
    l.time.reversed = true;
    l.source.v = std::shared_ptr<const FrameSource>(std::make_shared<FakeMovie>(10.0));
    l.time.remap = scene_test::ramp(2.0, 6.0);  // layer time 0..1 to source time 2..6
    // Layer time is 1.5 - 1 = 0.5, halfway from 2 to 6, hence 4. Had stretch and reversal been
    // used, the result would be 10 - 0.5 / 4 = 9.875.
    EXPECT_DOUBLE_EQ(source_time(l, 1.5), 4);
}

TEST(SceneTiming, BlurSamplesSpreadOverTheShutter) {
    Comp comp;
    comp.frame_rate = 30;
    // An angle of 180 at 30 frames a second keeps the shutter open for 1/60 s, and a phase of -90
    // opens it 1/120 s before the frame time. Each of the 4 samples sits in the middle of its
    // quarter, so the first is at 1/480 - 1/120 = -0.00625 from the frame time.
    comp.dizore_blur = {180, -90, 4};
    Layer l;
    l.dizore_blur = true;
    const std::vector<double> times = blur_sample_times(comp, l, 1);
    const double want[] = {1 - 0.00625, 1 - 0.0625 / 30, 1 + 0.0625 / 30, 1 + 0.00625};
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(times[i], want[i], 1e-12) << i;
}

TEST(SceneTiming, BlurSampleEdges) {
    struct Case {
        const char* name;
        bool flag;
        double rate, angle, phase;
        std::uint32_t samples;
        std::size_t count;
        double first;  // the first time at t = 0
    };
    // The first time is (phase / 360 + angle / 360 * 0.5 / samples) / rate, after the limits are
    // applied. With rate 1, angle 360 and 2 samples that is 0.25, and a phase held at -720 moves
    // it back by 2. Where blur cannot apply, the single time is the frame time itself.
    const Case cases[] = {
        {"flag off", false, 30, 180, 0, 16, 1, 0},
        {"rate 0", true, 0, 180, 0, 16, 1, 0},
        {"rate NaN", true, kNaN, 180, 0, 16, 1, 0},
        {"rate inf", true, kInf, 180, 0, 16, 1, 0},
        {"angle 0", true, 30, 0, 0, 16, 1, 0},
        {"angle NaN", true, 30, kNaN, 0, 16, 1, 0},
        {"1 sample is 2", true, 1, 360, 0, 1, 2, 0.25},
        {"0 samples is 2", true, 1, 360, 0, 0, 2, 0.25},
        {"100 samples is 64", true, 1, 360, 0, 100, 64, 0.5 / 64},
        {"angle 1000 is 720", true, 1, 1000, 0, 2, 2, 0.5},
        {"phase NaN is 0", true, 1, 360, kNaN, 2, 2, 0.25},
        {"phase -1000 is -720", true, 1, 360, -1000, 2, 2, 0.25 - 2},
    };
    for (const Case& c : cases) {
        Comp comp;
        comp.frame_rate = c.rate;
        comp.dizore_blur = {c.angle, c.phase, c.samples};
        Layer l;
        l.dizore_blur = c.flag;
        const std::vector<double> times = blur_sample_times(comp, l, 0);
        // This must stop the test on a wrong count, because the next line reads the first element.
        ASSERT_EQ(times.size(), c.count) << c.name;
        EXPECT_NEAR(times[0], c.first, 1e-12) << c.name;
    }
}

}  // namespace
