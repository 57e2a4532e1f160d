// Playback start and stop and whole-frame playhead moves.

#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "document/templates/template_origin.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/transport_commands.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

using Command = void (*)(Editor&, EditorHost&);

// Step_frames takes a frame count, so this wrapper and the one below fix it at one frame on or one
// back. That gives both the Command signature and lets them stand in the case table beside
// go_start, go_end and play_pause.
void step_forward(Editor& editor, EditorHost& host) { step_frames(editor, host, 1); }
void step_back(Editor& editor, EditorHost& host) { step_frames(editor, host, -1); }

// One row of the table: the state before the command, then the state expected after it. Playheads
// and the work area are in seconds, and an empty work_area leaves the whole composition playable.
struct TransportCase {
    const char* name;
    Command command;
    model::Rate rate;
    std::optional<std::pair<double, double>> work_area;
    bool playing;
    double playhead;
    double playhead_after;
    bool playing_after;
};

// GoogleTest builds a new fixture for each row, so the host's counters start afresh and can be
// checked as plain totals.
struct TransportTest : EditorFixture, ::testing::WithParamInterface<TransportCase> {};

// A 10 s composition at the case's rate.
TEST_P(TransportTest, MovesThePlayheadAndSetsPlayback) {
    const TransportCase& c = GetParam();
    model::Project project = project_with({solid_layer(1)});
    model::mut(project.comps, 0).rate = c.rate;
    model::mut(project.comps, 0).work_area = c.work_area;
    open(project);
    session().playhead = c.playhead;
    // Playback counts as running while playback_started holds a time. Setting it directly, not
    // through play_pause, keeps playbacks_begun at zero for the check below.
    if (c.playing) editor.documents.playback_started = host.now() - std::chrono::seconds(3);
    // Read after open, so only steps added by the command itself would show.
    const std::size_t steps_before = session().history.steps.size();
    c.command(editor, host);
    EXPECT_DOUBLE_EQ(session().playhead, c.playhead_after);
    EXPECT_EQ(editor.documents.playback_started.has_value(), c.playing_after);
    if (c.playing_after) {
        EXPECT_EQ(editor.documents.playback_started, host.now());
    }
    // Every row that ends up playing starts out stopped, so one start is expected there and none
    // elsewhere.
    EXPECT_EQ(host.playbacks_begun, c.playing_after ? 1u : 0u);
    // An end is reported only when running playback stops; stepping while already stopped must not
    // report one.
    EXPECT_EQ(host.documents.playbacks_ended, c.playing && !c.playing_after ? 1u : 0u);
    EXPECT_EQ(session().history.steps.size(), steps_before);
    EXPECT_TRUE(host.toasts().empty());
    // Views are notified even when the playhead stays put, as on the last frame.
    EXPECT_GT(host.documents.notified, 0u);
}

// At 30 frames a second the 10 s composition has frames 0 to 299, and the last one starts at
// 299/30 s, not at 10 s.
constexpr model::Rate k30{30, 1};
// Frames 60 to 149: the end is exclusive, so 149/30 s is the last playhead position inside.
constexpr std::pair<double, double> kTwoToFive{2.0, 5.0};

// A step lands on a whole frame: 1.01 s is frame 30.3, and one step on gives frame 31. A rate with
// a zero denominator works as one frame a second, so a step goes from 2 s to 3 s and the last of
// ten frames is at 9 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransportTest,
    ::testing::Values(
        TransportCase{"StepForwardOneFrame", step_forward, k30, {}, true, 1.0, 31.0 / 30, false},
        TransportCase{"StepForwardFromBetweenFrames", step_forward, k30, {}, false, 1.01, 31.0 / 30, false},
        TransportCase{"StepForwardOnTheLastFrameStays", step_forward, k30, {}, false, 299.0 / 30, 299.0 / 30, false},
        TransportCase{"StepBackOneFrame", step_back, k30, {}, false, 1.0, 29.0 / 30, false},
        TransportCase{"StepBackOnFrameZeroStaysAndStops", step_back, k30, {}, true, 0.0, 0.0, false},
        TransportCase{"StepWithoutDenominatorMovesWholeSeconds", step_forward, {25, 0}, {}, false, 2.0, 3.0, false},
        TransportCase{"GoStart", go_start, k30, {}, true, 5.0, 0.0, false},
        TransportCase{"GoEndOnTheLastFrame", go_end, k30, {}, true, 1.0, 299.0 / 30, false},
        TransportCase{"GoEndWithoutDenominator", go_end, {25, 0}, {}, false, 1.0, 9.0, false},
        TransportCase{"PlayBeforeTheWorkAreaStartsAtIt", play_pause, k30, kTwoToFive, false, 1.0, 2.0, true},
        TransportCase{"PlayOnTheWorkAreasLastFrameRestarts", play_pause, k30, kTwoToFive, false, 149.0 / 30, 2.0,
                      true},
        TransportCase{"PlayAfterTheWorkAreaStartsAtIt", play_pause, k30, kTwoToFive, false, 7.0, 2.0, true},
        TransportCase{"PlayInsideTheWorkAreaStaysPut", play_pause, k30, kTwoToFive, false, 3.0, 3.0, true},
        TransportCase{"PlayOnTheCompositionsLastFrameRestarts", play_pause, k30, {}, false, 299.0 / 30, 0.0, true},
        TransportCase{"PauseKeepsThePlayhead", play_pause, k30, kTwoToFive, true, 4.0, 4.0, false}),
    testing::case_name<TransportCase>);

struct TransportCommandsTest : EditorFixture {};

// The second press keeps the 4 s that playback reached and does not return to the 1 s where it
// began.
TEST_F(TransportCommandsTest, PlayPauseTwiceStopsWherePlaybackGot) {
    open(project_with({solid_layer(1)}));
    session().playhead = 1.0;
    play_pause(editor, host);
    ASSERT_TRUE(editor.documents.playback_started);
    session().playhead = 4.0;  // as the tick advances it
    play_pause(editor, host);
    EXPECT_FALSE(editor.documents.playback_started);
    EXPECT_DOUBLE_EQ(session().playhead, 4.0);
    EXPECT_EQ(host.documents.playbacks_ended, 1u);
}

// The step is reported on the start only; the second press pauses and adds nothing to the list.
TEST_F(TransportCommandsTest, StartingPlaybackReportsTheTourStep) {
    open(project_with({solid_layer(1)}));
    session().template_origin = document::template_origin_of(document::TemplateKind::Logo);
    play_pause(editor, host);
    ASSERT_EQ(host.tour_steps().size(), 1u);
    EXPECT_EQ(host.tour_steps()[0].second, "play");
    play_pause(editor, host);
    EXPECT_EQ(host.tour_steps().size(), 1u);
}

// No document is opened here. Each command still ends running playback.
TEST_F(TransportCommandsTest, WithoutADocumentOnlyPlaybackStops) {
    for (const Command command : {step_forward, step_back, go_start, go_end, play_pause}) {
        editor.documents.playback_started = host.now();
        // The counter adds up over the loop, so it goes back to zero for each command.
        host.documents.playbacks_ended = 0;
        command(editor, host);
        EXPECT_FALSE(editor.documents.playback_started);
        EXPECT_EQ(host.documents.playbacks_ended, 1u);
    }
    // With nothing playing and no document, play_pause has nothing to start, yet the views are
    // still notified.
    const std::size_t notified = host.documents.notified;
    play_pause(editor, host);
    EXPECT_FALSE(editor.documents.playback_started);
    EXPECT_EQ(host.playbacks_begun, 0u);
    EXPECT_GT(host.documents.notified, notified);
}

// Two calls give exactly two notifications, one for each flip.
TEST_F(TransportCommandsTest, ToggleLoopFlipsLooping) {
    ASSERT_TRUE(editor.loop_playback);
    toggle_loop(editor, host);
    EXPECT_FALSE(editor.loop_playback);
    toggle_loop(editor, host);
    EXPECT_TRUE(editor.loop_playback);
    EXPECT_EQ(host.documents.notified, 2u);
}

}  // namespace
}  // namespace editor::commands
