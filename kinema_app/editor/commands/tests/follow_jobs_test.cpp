// Follow-movement jobs: what the job is handed, the presses that start nothing, its answer
// coming back from its own thread, its progress and stop request, and an answer that
// arrives after the composition in view changed.

#include <chrono>
#include <cstdint>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "captured_log.hpp"
#include "document/jobs/job_texts.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/follow_jobs.hpp"
#include "editor/commands/follow_settings.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::comp;
using testing::EditorFixture;
using testing::named;
using testing::project_of;
using testing::solid_layer;
using Frames = std::vector<render::FollowFrame>;

using document::job_texts::kNoResult;

// Composition 1 with "Clip" (layer 1) under layer 2.
model::Composition clip_comp() {
    model::Composition c = comp(1);
    c.layers.push_back(named(solid_layer(1), "Clip"));
    // A second layer above makes it visible where a new layer is put in.
    c.layers.push_back(solid_layer(2));
    return c;
}

// Layer 1 of composition `comp` marked in the document numbered `session_number`.
TrackerSetup marked(std::uint8_t mode, std::uint32_t session_number, std::uint64_t comp = 1) {
    // Four points are stored whatever the mode is; the mode decides how many are used: 0 takes
    // one, 1 takes two and 2 takes all four. The CompView ties the marks to one document and one
    // composition, and a press in any other starts nothing.
    return {1, 24, {{{100, 200}, {300, 400}, {500, 600}, {700, 800}}}, mode, {}, CompView{session_number, comp}};
}

// Two frames in which the marked point moves 10 pixels right.
render::FollowOutcome moved_right() { return render::FollowDone{Frames{{0, {{100, 200}}}, {1, {{110, 200}}}}}; }

// Replaces the host's follower with one that notes the job and returns `answer`, so no picture is
// ever searched. A test that wants another outcome changes `answer` or the follower before it
// starts the job. The follower captures this fixture, so it must not be called after the fixture
// is gone.
struct FollowJobsTest : EditorFixture {
    FollowJobsTest() {
        host.follower = [this](render::FollowJob job, render::FollowProgress&) -> render::FollowOutcome {
            jobs.push_back(std::move(job));
            return answer;
        };
    }
    void open_clip(model::Composition c = clip_comp()) {
        open(project_of({std::move(c)}));
        // Marks after opening, because the marks carry the number of the session that is then
        // current.
        mark(0);
    }
    void mark(std::uint8_t mode) { editor.tracker = marked(mode, session().session_number); }

    std::vector<render::FollowJob> jobs;  // what the follower was handed
    render::FollowOutcome answer = moved_right();
};

TEST_F(FollowJobsTest, TheJobFollowsFromThePlayheadToTheEndOfTheWorkArea) {
    struct Case {
        std::optional<std::pair<double, double>> work_area;
        double duration;
        double end;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The end is the smaller of the work area's end and the duration: an area of 2 to 12 in a
    // composition of 10 ends at 10. Without a work area the duration counts, and a duration that
    // is not a number is ignored, leaving 5. The start is the playhead at 3, not the area's start
    // at 2.
    for (const Case& c :
         {Case{{{2, 5}}, 10, 5}, Case{std::nullopt, 10, 10}, Case{{{2, 12}}, 10, 10}, Case{{{2, 5}}, nan, 5}}) {
        jobs.clear();
        // The answer of the last pass is never applied, so `following` is still set and would make
        // the next press do nothing.
        editor.following.reset();
        model::Composition ranged = clip_comp();
        ranged.work_area = c.work_area;
        ranged.duration = c.duration;
        open_clip(std::move(ranged));
        session().playhead = 3;
        start_follow_job(editor, host, FollowJobKind::Follower);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].start, 3.0);
        EXPECT_EQ(jobs[0].end, c.end) << "duration " << c.duration;
    }
}

TEST_F(FollowJobsTest, TheJobGetsTheSetUpTheDocumentAndAJobName) {
    open_clip();
    session().path = "/films/trip/cut.kinema";
    // open_clip() marked with mode 0; marking again with mode 1 makes the job carry two points.
    mark(1);
    start_follow_job(editor, host, FollowJobKind::Steady);
    ASSERT_EQ(jobs.size(), 1u);
    const render::FollowJob& job = jobs[0];
    EXPECT_EQ(job.project, document::current_state(session()));
    EXPECT_EQ(job.document_folder, std::filesystem::path("/films/trip"));
    EXPECT_EQ(job.composition, 1u);
    EXPECT_EQ(job.layer, 1u);
    ASSERT_EQ(job.points.size(), 2u);
    EXPECT_EQ(job.points[1].x, 300.0);
    EXPECT_EQ(job.points[1].y, 400.0);
    EXPECT_EQ(job.square, 24.0);
    // The thread's name is "job: " and the job's name, cut to 15 characters in all. The record
    // checked below keeps the full name.
    EXPECT_EQ(host.job_thread_names, std::vector<std::string>{"job: Follow mov"});
    ASSERT_TRUE(editor.following);
    const auto record = editor.jobs->find(editor.following->job);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name(), "Follow movement");
}

TEST_F(FollowJobsTest, EachModeHandsOnItsPoints) {
    open_clip();
    // Pairs of mode and number of points: one, two or four.
    for (const auto& [mode, count] : {std::pair<std::uint8_t, std::size_t>{0, 1}, {1, 2}, {2, 4}}) {
        jobs.clear();
        editor.following.reset();
        mark(mode);
        start_follow_job(editor, host, FollowJobKind::Follower);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].points.size(), count) << "mode " << int(mode);
    }
}

TEST_F(FollowJobsTest, AnUnsavedDocumentGivesNoFolder) {
    open_clip();
    start_follow_job(editor, host, FollowJobKind::Follower);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].document_folder, std::nullopt);
}

struct UnstartedCase {
    std::string name;
    // A plain function pointer, so the cases cannot capture anything and reach the test through
    // the parameter.
    void (*arrange)(FollowJobsTest&);
};
struct PressesThatStartNothing : FollowJobsTest, ::testing::WithParamInterface<UnstartedCase> {};

TEST_P(PressesThatStartNothing, LeaveNoJob) {
    open_clip();
    // Runs after open_clip(), so each case spoils one condition of a set-up that would otherwise
    // start a job.
    GetParam().arrange(*this);
    start_follow_job(editor, host, FollowJobKind::Follower);
    EXPECT_TRUE(host.job_thread_names.empty());
    EXPECT_FALSE(editor.following);
}

INSTANTIATE_TEST_SUITE_P(
    Follow, PressesThatStartNothing,
    ::testing::Values(
        UnstartedCase{"nothing_marked", [](FollowJobsTest& f) { f.mark(255); }},
        UnstartedCase{"no_set_up", [](FollowJobsTest& f) { f.editor.tracker.reset(); }},
        UnstartedCase{"marked_in_another_composition",
                      [](FollowJobsTest& f) { f.editor.tracker = marked(0, f.session().session_number, 2); }},
        UnstartedCase{"marked_in_another_document",
                      [](FollowJobsTest& f) { f.editor.tracker = marked(0, f.session().session_number + 1); }},
        UnstartedCase{"composition_missing", [](FollowJobsTest& f) { f.session().comp_in_view = 9; }},
        UnstartedCase{"no_document", [](FollowJobsTest& f) { f.editor.documents.current.reset(); }}),
    testing::case_name<UnstartedCase>);

// The default host runs the job's body at once; its answer waits for the editor's next update.
TEST_F(FollowJobsTest, TheAnswerIsAppliedInTheEditorsNextUpdate) {
    open_clip();
    start_follow_job(editor, host, FollowJobKind::Follower);
    ASSERT_TRUE(editor.following);
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2}));
    host.run_posted_steps();
    EXPECT_FALSE(editor.following);
    // The new layer gets the next free id, 3, and goes directly after the followed layer 1.
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 3, 2}));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Follow movement");
}

TEST_F(FollowJobsTest, ASecondPressWhileAJobRunsDoesNothing) {
    open_clip();
    start_follow_job(editor, host, FollowJobKind::Follower);
    // The follower has already returned by now, but its answer has not been applied. The job
    // counts as running until that happens, so this press is ignored.
    start_follow_job(editor, host, FollowJobKind::Follower);
    EXPECT_EQ(host.job_thread_names.size(), 1u);
    host.run_posted_steps();
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 3, 2}));
    start_follow_job(editor, host, FollowJobKind::Follower);  // the first one ended
    EXPECT_EQ(host.job_thread_names.size(), 2u);
}

TEST_F(FollowJobsTest, StopAfterTheJobHasFinishedChangesNothing) {
    open_clip();
    start_follow_job(editor, host, FollowJobKind::Follower);
    // Read now, because `following` is cleared once the answer is applied.
    const std::uint64_t id = editor.following->job;
    host.run_posted_steps();
    EXPECT_FALSE(editor.jobs->find(id)) << "an ended job keeps no record";
    // A full copy, so that the comparison after the late stop covers the whole project.
    const model::Project after = project();
    stop_follow_job(editor, host, id);
    EXPECT_EQ(project(), after);
    EXPECT_EQ(steps(), 1u);
    EXPECT_FALSE(editor.following);
}

struct UnfollowedCase {
    std::string name;
    void (*arrange)(FollowJobsTest&);
    // Empty for a cancelled job, which ends without a message.
    std::vector<std::string> toasts;
};
struct JobsThatEndWithoutFollowing : FollowJobsTest, ::testing::WithParamInterface<UnfollowedCase> {};

TEST_P(JobsThatEndWithoutFollowing, ShowWhyAndEnd) {
    open_clip();
    GetParam().arrange(*this);
    start_follow_job(editor, host, FollowJobKind::Follower);
    // Holds in the no_thread case as well: a thread that fails to start is also reported through a
    // posted step, so every case ends in the same way.
    EXPECT_TRUE(editor.following);
    host.run_posted_steps();
    EXPECT_FALSE(editor.following);
    EXPECT_EQ(toasts(), GetParam().toasts);
    EXPECT_EQ(steps(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Follow, JobsThatEndWithoutFollowing,
    ::testing::Values(
        UnfollowedCase{"failed",
                       [](FollowJobsTest& f) { f.answer = render::FollowFailed{"The point could not be followed."}; },
                       {"The point could not be followed."}},
        UnfollowedCase{"cancelled", [](FollowJobsTest& f) { f.answer = render::FollowCancelled{}; }, {}},
        UnfollowedCase{"routine_throws",
                       [](FollowJobsTest& f) {
                           f.host.follower = [](render::FollowJob, render::FollowProgress&) -> render::FollowOutcome {
                               throw std::runtime_error("out of memory");
                           };
                       },
                       {std::string(kNoResult)}},
        UnfollowedCase{"no_thread",
                       [](FollowJobsTest& f) {
                           f.host.start_thread = [](std::string,
                                                    std::function<void()>) -> tl::expected<void, std::string> {
                               return tl::unexpected(std::string("Resource temporarily unavailable"));
                           };
                       },
                       {std::string(kNoResult)}}),
    testing::case_name<UnfollowedCase>);

TEST_F(FollowJobsTest, AJobThreadThatCannotStartIsLogged) {
    open_clip();
    host.start_thread = [](std::string, std::function<void()>) -> tl::expected<void, std::string> {
        return tl::unexpected(std::string("Resource temporarily unavailable"));
    };
    auto& log = platform::testing::CapturedLog::instance();
    // The log is shared by the whole test program, so lines left from earlier are taken out first.
    log.take();
    start_follow_job(editor, host, FollowJobKind::Follower);
    const platform::testing::LogLine line{platform::log::Level::Error, std::string(document::job_texts::kLogTarget),
                                          "could not start a job thread: Resource temporarily unavailable"};
    EXPECT_EQ(log.take(), std::vector<platform::testing::LogLine>{line});
}

TEST_F(FollowJobsTest, AnAnswerPostedAtOnceEndsTheJob) {
    open_clip();
    // Runs the answer while start_follow_job is still at work. The job must therefore be noted
    // before its thread starts; noted afterwards, `following` would stay set for a job that has
    // already ended.
    host.poster_instead = [this](EditorStep step) { step(editor, host); };
    start_follow_job(editor, host, FollowJobKind::Follower);
    EXPECT_FALSE(editor.following);
    EXPECT_EQ(steps(), 1u);
}

TEST_F(FollowJobsTest, AJobWithoutAPosterEndsQuietly) {
    open_clip();
    // With an empty poster neither the progress report nor the answer has a way back to the
    // editor, so the project stays as it was.
    host.poster_instead = EditorPoster{};
    host.follower = [](render::FollowJob, render::FollowProgress& progress) -> render::FollowOutcome {
        progress.report(0.5);
        return moved_right();
    };
    start_follow_job(editor, host, FollowJobKind::Follower);
    EXPECT_EQ(steps(), 0u);
}

// Jobs on threads of their own, joined when the test ends. The follower reports half way,
// then waits until it is released or asked to stop.
struct ThreadedFollowJobsTest : FollowJobsTest {
    ThreadedFollowJobsTest() {
        host.start_thread = [this](std::string, std::function<void()> body) -> tl::expected<void, std::string> {
            // The body runs on a real thread, so from here on the test and the follower are kept
            // in step only by the promises below.
            threads.emplace_back(std::move(body));
            return {};
        };
        host.follower = [this](render::FollowJob, render::FollowProgress& progress) -> render::FollowOutcome {
            progress.report(0.25);
            // Holds the second report back until the test has seen the first; otherwise 0.5 could
            // replace 0.25 before the test looks.
            first.wait();
            progress.report(0.5);
            // A promise can be set only once, so a test can send just one job through this
            // follower.
            halfway.set_value();
            // Waiting a millisecond for the release is also the pause between two looks at the
            // stop request.
            while (!progress.cancelled()) {
                if (release.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) return answer;
            }
            return render::FollowCancelled{};
        };
    }
    ~ThreadedFollowJobsTest() override {
        // Both waits of the follower are released before the join. Without that, a test that ended
        // early on a failed ASSERT would hang here. Joining in this body also means the threads
        // are done before the base class gives up the editor and the host they use.
        see_first();
        // Setting the promise a second time would throw, so this is skipped after finish_job().
        if (!released) go_on.set_value();
        for (std::thread& thread : threads) thread.join();
    }
    // Lets the job finish with `answer` and waits until its thread has ended.
    void see_first() {
        // The exchange makes repeated calls harmless: the test, finish_job() and the destructor
        // may each call this.
        if (!std::exchange(first_set, true)) first_seen.set_value();
    }
    void finish_job() {
        see_first();
        released = true;
        go_on.set_value();
        // The threads are joined before the posted steps run, so the answer is sure to be waiting
        // when they do.
        for (std::thread& thread : threads) thread.join();
        threads.clear();
        host.run_posted_steps();
    }

    std::promise<void> first_seen;  // the test saw the first report
    // Initialised from the promise above, so the two must stay in this order; the same goes for
    // `release` and `go_on`.
    std::shared_future<void> first = first_seen.get_future().share();
    std::promise<void> halfway;
    std::promise<void> go_on;
    std::shared_future<void> release = go_on.get_future().share();
    bool released = false;
    bool first_set = false;
    std::vector<std::thread> threads;
};

TEST_F(ThreadedFollowJobsTest, ProgressShowsWhileTheJobRunsAndStopEndsIt) {
    open_clip();
    auto reached = halfway.get_future();
    start_follow_job(editor, host, FollowJobKind::Follower);
    ASSERT_TRUE(editor.following);
    const std::uint64_t id = editor.following->job;
    // Each report after the editor took the last one reaches it again.
    while (editor.following->progress != 0.25f) host.run_posted_steps();
    see_first();
    // The follower sets `halfway` after it reports 0.5, so once this returns the report has been
    // made and the next run of steps can pick it up.
    reached.wait();
    host.run_posted_steps();
    ASSERT_TRUE(editor.following);
    EXPECT_FLOAT_EQ(editor.following->progress, 0.5f);

    // An id that matches no job must not stop the one that is running.
    stop_follow_job(editor, host, id + 1);  // no such job
    EXPECT_FALSE(editor.jobs->find(id)->cancel_requested());
    stop_follow_job(editor, host, id);
    for (std::thread& thread : threads) thread.join();
    // Cleared so that the destructor does not join the same threads again, which would throw.
    threads.clear();
    host.run_posted_steps();
    EXPECT_FALSE(editor.following);
    // No layer 3: a stopped job adds nothing, and it shows no toast.
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_TRUE(toasts().empty());
}

// Layer 1 exists in both compositions; the job follows the one in composition 1.
struct SwitchCase {
    std::string name;
    bool back_before_the_end = false;
};
struct AnswerAfterACompositionSwitch : ThreadedFollowJobsTest, ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AnswerAfterACompositionSwitch, ChangesOnlyTheLayerItFollowed) {
    const bool back = GetParam().back_before_the_end;
    model::Composition other = comp(2);
    other.layers.push_back(solid_layer(1));
    open(project_of({clip_comp(), other}));
    mark(0);
    // A copy of composition 2, whose layer has the same id as the followed one. An answer applied
    // by layer id to the composition in view would change it.
    const model::Composition before = project().comps[1];
    start_follow_job(editor, host, FollowJobKind::Steady);
    // The job cannot have ended yet, because its follower waits for see_first(), which
    // finish_job() calls. The switch therefore always comes before the answer.
    document::view_comp(editor.documents, host, 2);
    if (back) document::view_comp(editor.documents, host, 1);
    finish_job();

    EXPECT_FALSE(editor.following);
    EXPECT_EQ(project().comps[1], before);
    // Steady puts the movement on the followed layer's own position as a track.
    EXPECT_TRUE(project().comps[0].layers[0].transform.position.value.track());
    // Applying the answer must not move the user to the composition it belongs to.
    EXPECT_EQ(session().comp_in_view, back ? 1u : 2u);
    EXPECT_EQ(steps(), 1u);
    EXPECT_TRUE(toasts().empty());
}

INSTANTIATE_TEST_SUITE_P(Follow, AnswerAfterACompositionSwitch,
                         ::testing::Values(SwitchCase{"still_in_composition_2", false},
                                           SwitchCase{"back_in_composition_1", true}),
                         testing::case_name<SwitchCase>);

}  // namespace
}  // namespace editor::commands
