// Answers of background work (effect previews, frame saves) and the render queue's cancel.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/background_answers.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Runs store_effect_previews, report_saved_frame and cancel_render_job against the fixture's
// editor and host, then reads back the stored pictures, toasts, job states and redraw counts. The
// render queue tests swap the exporter and the thread starter for lambdas: a started job's body
// waits in bodies until run_started_job calls it, and the work it posted then runs on the test's
// own thread. Nothing runs in parallel, so a test can look at a job while it counts as running.
gui::BgraImage picture(std::uint32_t width) { return {width, 1, std::vector<std::uint8_t>(width * 4, 0xff)}; }

struct BackgroundAnswersTest : EditorFixture {};

TEST_F(BackgroundAnswersTest, PreviewsAreStoredUpToTheFirstWithoutAPicture) {
    editor.effect_previews["blur"] = std::make_shared<const gui::BgraImage>(picture(1));
    // Glow and blur are stored; tint has no picture and ends the batch, so wave is dropped
    // although it has one. The widths tell the pictures apart: blur must go from 1 to 3.
    store_effect_previews(editor, host,
                          {{"glow", picture(2)}, {"blur", picture(3)}, {"tint", std::nullopt}, {"wave", picture(4)}});
    std::vector<std::pair<std::string, std::uint32_t>> stored;
    for (const auto& [id, image] : editor.effect_previews) stored.emplace_back(id, image->width);
    EXPECT_EQ(stored, (std::vector<std::pair<std::string, std::uint32_t>>{{"blur", 3}, {"glow", 2}}));
    EXPECT_EQ(host.documents.notified, 1u);
}

struct SavedFrameCase {
    const char* name;
    tl::expected<void, std::string> outcome;
    bool document_open;
    std::vector<std::string> toasts;
    std::vector<std::string> sticky_toasts;
};

struct SavedFrameTest : EditorFixture, ::testing::WithParamInterface<SavedFrameCase> {};

TEST_P(SavedFrameTest, ShowsTheOutcome) {
    const SavedFrameCase& c = GetParam();
    if (c.document_open) open(project_with({solid_layer(1)}));
    report_saved_frame(editor, host, c.outcome);
    EXPECT_EQ(host.toasts(), c.toasts);
    EXPECT_EQ(host.sticky_toasts, c.sticky_toasts);
}

// The empty braces in the first case make a tl::expected that holds success. A failure lands in
// the sticky toasts with its reason in brackets, and the last case expects the same with no
// document open.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedFrameTest,
    ::testing::Values(SavedFrameCase{"Saved", {}, true, {"Frame saved."}, {}},
                      SavedFrameCase{"FailedStays",
                                     tl::make_unexpected(std::string("disk full")),
                                     true,
                                     {},
                                     {"The frame could not be saved (disk full)."}},
                      SavedFrameCase{"DocumentClosedStillTold",
                                     tl::make_unexpected(std::string("disk full")),
                                     false,
                                     {},
                                     {"The frame could not be saved (disk full)."}}),
    testing::case_name<SavedFrameCase>);

// The export queue with three jobs of the open document: the first running on a thread
// that the test starts by hand, the other two queued. Each export finishes.
struct RenderQueueTest : EditorFixture {
    void SetUp() override {
        open(project_with({solid_layer(1)}));
        editor.export_queue = std::make_unique<document::ExportJobs>(
            host,
            [](const auto&, const auto&, const document::ExportRequest& request, document::JobProgress&) {
                // This exporter ignores its progress and reports success, so a cancelled state
                // seen in a test comes from the queue and not from here.
                return document::JobOutcome::finished(request.output.string());
            },
            [this](std::string, std::function<void()> body) -> tl::expected<void, std::string> {
                // Keeping the body instead of starting a thread leaves the job running until the
                // test calls it; the empty result below tells the queue that the start succeeded.
                bodies.push_back(std::move(body));
                return {};
            });
        for (const char* output : {"a.mp4", "b.mp4", "c.mp4"}) {
            editor.export_queue->queue_export_job(
                document::CurrentDocument{document::current_state(session()), std::nullopt},
                document::ExportRequest{output, {}},
                [this, output](const document::JobOutcome& outcome) { replies.emplace_back(output, outcome); }, {});
        }
    }

    const document::ExportJob& job(std::size_t i) { return editor.export_queue->jobs()[i]; }
    // Runs the job thread started last, then what it posted to the main thread.
    void run_started_job() {
        {
            // Needs a started body that has not run yet. It is moved out so that its captures die
            // at the end of this block, before the posted work runs.
            std::function<void()> body = std::move(bodies.back());
            bodies.pop_back();
            body();
        }  // the job's thread ends: its channel closes
        // Taking the list first keeps the loop valid if a callback posts more work; such work
        // waits for the next call.
        std::vector<std::function<void()>> posted = std::move(host.documents.posted);
        for (const auto& post : posted) post();
    }
    // Needs a job with a progress id that the registry still knows; the tests ask it of running
    // jobs.
    bool cancel_asked(std::size_t i) {
        return editor.export_queue->registry().find(job(i).progress_id.value())->cancel_requested();
    }

    std::vector<std::function<void()>> bodies;
    std::vector<std::pair<std::string, document::JobOutcome>> replies;
};

TEST_F(RenderQueueTest, AQueuedJobIsCancelledAtOnceAndOnlyOnce) {
    ASSERT_TRUE(std::holds_alternative<document::JobQueued>(job(1).state));
    cancel_render_job(editor, host, job(1).job_id);
    EXPECT_EQ(job(1).state, document::JobState(document::JobOutcome::cancelled()));
    EXPECT_EQ(job(1).project, nullptr);
    EXPECT_EQ(replies, (std::vector<std::pair<std::string, document::JobOutcome>>{
                           {"b.mp4", document::JobOutcome::cancelled()}}));
    cancel_render_job(editor, host, job(1).job_id);
    EXPECT_EQ(job(1).state, document::JobState(document::JobOutcome::cancelled()));
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<document::JobRunning>(job(0).state));
    EXPECT_TRUE(host.toasts().empty());

    // The cancelled job is passed over: the one after it runs next.
    run_started_job();
    EXPECT_TRUE(std::holds_alternative<document::JobRunning>(job(2).state));
}

TEST_F(RenderQueueTest, ARunningJobIsAskedToStopAndItsWorkerEndsIt) {
    cancel_render_job(editor, host, job(0).job_id);
    EXPECT_TRUE(cancel_asked(0));
    EXPECT_TRUE(std::holds_alternative<document::JobRunning>(job(0).state));
    // Until the body and its posted work have run, the cancel is just a request and the job still
    // counts as running.
    run_started_job();
    EXPECT_EQ(job(0).state, document::JobState(document::JobOutcome::cancelled()));
    EXPECT_TRUE(std::holds_alternative<document::JobRunning>(job(1).state));
}

TEST_F(RenderQueueTest, FinishedAndUnknownJobsStayAsTheyAre) {
    run_started_job();
    ASSERT_EQ(job(0).state, document::JobState(document::JobOutcome::finished("a.mp4")));
    // Setup and the finished job may have caused redraws too, so the count starts here; both
    // cancels below add one each although they change no job.
    const std::size_t notified = host.documents.notified;
    cancel_render_job(editor, host, job(0).job_id);
    cancel_render_job(editor, host, 99);
    EXPECT_EQ(job(0).state, document::JobState(document::JobOutcome::finished("a.mp4")));
    EXPECT_TRUE(std::holds_alternative<document::JobRunning>(job(1).state));
    EXPECT_FALSE(cancel_asked(1));
    EXPECT_EQ(host.documents.notified, notified + 2);
}

TEST_F(BackgroundAnswersTest, CancelWithoutAQueueOnlyRedraws) {
    // No export queue was made for this test, so the command must cope with its absence.
    cancel_render_job(editor, host, 0);
    EXPECT_EQ(host.documents.notified, 1u);
}

}  // namespace
}  // namespace editor::commands
