/*
 * Checks how times in seconds become frames: the playhead lands on a frame of the composition in
 * view, a time gives a frame number, and a work area gives its first and last frame. Most tests
 * share the fixture's document list and a host whose clock they move by hand. The answers follow
 * the composition in view, so a test picks it before asking.
 */
#include "document/sessions/session_time.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "sessions_fixtures.hpp"

namespace document::testing {
namespace {

using Time = SessionsFixture;
using Frames = std::pair<std::uint64_t, std::uint64_t>;

struct PlayheadCase {
    model::Rate rate;
    double duration;
    double asked;
    double expected;
};

// At 25 frames a second, 4 seconds hold frames 0 to 99, so asking for 10 gives 99 / 25 = 3.96. The
// tolerance is far smaller than a frame: 1.039999999 * 25 = 25.999999975 counts as frame 26, while
// 1.0399999 * 25 = 25.9999975 stays on frame 25.
TEST_F(Time, PlayheadStandsOnAFrameBoundaryBeforeTheLastFrame) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const PlayheadCase cases[] = {
        {{25, 1}, 4, 10, 3.96},
        {{25, 1}, 4, -1, 0},
        {{25, 1}, 4, nan, 0},
        {{25, 1}, 4, 1.039999999, 1.04},  // within the tolerance of the next frame
        {{25, 1}, 4, 1.0399999, 1.0},
        {{0, 0}, 10, 2.5, 2.0},  // no rate: one frame a second
        {{1, 2}, 10, 2.5, 2.0},  // below one frame a second: one
        {{30, 1}, 0.01, 5, 0},  // shorter than a frame
    };
    for (const PlayheadCase& c : cases) {
        // A new list for each case keeps its document at index 0.
        Documents list;
        add_document(list, host, session_of(project_of({comp_at(1, c.rate, c.duration)})), 255);
        set_playhead(list, host, c.asked);
        EXPECT_DOUBLE_EQ(list.sessions[0].playhead, c.expected) << c.asked << " at " << c.rate.num;
    }
}

TEST_F(Time, AProjectWithoutCompositionsCountsThirtyFramesAndHoldsThePlayheadAtZero) {
    add("empty", project_of({}));
    EXPECT_EQ(session(0).comp_in_view, 1u);
    EXPECT_EQ(frame_at_time(documents, 1.0), 30u);
    set_playhead(documents, host, 5);
    EXPECT_EQ(session(0).playhead, 0.0);
}

TEST_F(Time, FramesOfTimesAreSaturated) {
    EXPECT_EQ(frame_at_time(documents, 2.0), 60u);  // no document: 30 a second
    add("a", project_of({comp_at(1, {25, 1}, 4)}));
    EXPECT_EQ(frame_at_time(documents, -3), 0u);
    EXPECT_EQ(frame_at_time(documents, 1e300), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(frame_at_time(documents, std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::uint64_t>::max());
}

// The rate is used as given: 0.5 * 5 = 2.5 gives frame 2, where a document's playhead would use at
// least one frame a second. Zero times infinity is NaN, which must end as frame 0.
TEST(FrameAt, CountsWholeFramesOfAnyRateAndNoneForNoRate) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double fps, seconds;
        std::uint64_t frame;
    };
    const Case cases[] = {
        {30000.0 / 1001, 1.001, 30},  // a hair short of a frame counts it
        {0.5, 5, 2},  // no floor under the rate
        {0, 10, 0},
        {0, kInf, 0},  // no rate over an endless time is no frame, not the last
        {25, std::nan(""), 0},
        {25, kInf, std::numeric_limits<std::uint64_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(frame_at(c.fps, c.seconds), c.frame) << c.fps << " fps at " << c.seconds;
}

// Both frames are inclusive: 1.0 to 2.0 seconds is 25 to 49, because frame 50 starts at the end
// time. An area of half a frame still gives one whole frame, 25 to 25.
TEST_F(Time, WorkAreaFrames) {
    EXPECT_EQ(work_area_frames(documents), Frames(0, 0));
    model::Composition whole = comp_at(1, {25, 1}, 4);
    model::Composition thin = comp_at(2, {25, 1}, 4);
    thin.work_area = std::pair{1.0, 1.02};  // half a frame
    model::Composition area = comp_at(3, {25, 1}, 4);
    area.work_area = std::pair{1.0, 2.0};
    model::Composition empty = comp_at(4, {25, 1}, 4);
    empty.work_area = std::pair{0.0, 0.0};
    add("a", project_of({whole, thin, area, empty}));
    EXPECT_EQ(work_area_frames(documents), Frames(0, 99));
    session(0).comp_in_view = 2;
    EXPECT_EQ(work_area_frames(documents), Frames(25, 25));
    session(0).comp_in_view = 3;
    EXPECT_EQ(work_area_frames(documents), Frames(25, 49));
    session(0).comp_in_view = 4;
    EXPECT_EQ(work_area_frames(documents), Frames(0, 0));
}

TEST_F(Time, MovingThePlayheadWhilePlayingRestartsTheClockAndStoppingTellsTheViewer) {
    add("a");
    documents.playback_started = host.clock;
    // The clock moves on first, so a restarted time differs from the old one.
    host.clock += std::chrono::seconds(3);
    set_playhead(documents, host, 2);
    EXPECT_EQ(documents.playback_started, host.clock);

    stop_playback(documents, host);
    // The second stop finds nothing playing and must not tell the host again.
    stop_playback(documents, host);
    EXPECT_FALSE(documents.playback_started);
    EXPECT_EQ(host.playbacks_ended, 1u);
}

}  // namespace
}  // namespace document::testing
