/*
 * Checks what the user and the waiting windows are told while downloads start, advance, end or are
 * cancelled. start_download sets the status at once, whereas progress and outcomes from the caught
 * job arrive only as the app's loop runs, so tests wait with until() before they look. The end of
 * a job settles several things together: the entry in `running`, the status, the toast and the
 * waiters.
 */
#include <gtest/gtest.h>

#include "captured_log.hpp"
#include "download_fakes.hpp"

namespace shell::ml {
namespace {

using platform::testing::CapturedLog;
using platform::testing::LogLine;
using testing::Call;
using testing::Calls;
using testing::DownloadTest;
using testing::recording;
using testing::Toast;
using Downloads = DownloadTest;

TEST_F(Downloads, StartAtZeroOnANamedThreadAndFollowTheJobsProgress) {
    start("subject");
    EXPECT_EQ(status("subject"), downloading(0.0f));
    // Cut to 15 characters, the longest thread name Linux takes; the job's entry keeps the full
    // name.
    EXPECT_EQ(thread_names, (std::vector<std::string>{"job: download s"}));
    ASSERT_EQ(jobs.size(), 1u);
    DownloadJob& job = jobs[0];
    EXPECT_EQ(job.user_agent, "brisa-kinema/1.2.1 models");
    EXPECT_EQ(job.models_dir, models_dir);
    EXPECT_EQ(job.base_url, "https://example.org/m");
    EXPECT_EQ(job.model.id, "subject");
    EXPECT_EQ(job.entry->name(), "download subject");
    EXPECT_EQ(job.notifications, models_state(app).jobs->notifications());

    // Each value is awaited before the next is set, so the status has to follow both steps and not
    // just the last.
    progress(job, 0.25f);
    ASSERT_TRUE(until([&] { return status("subject") == downloading(0.25f); }));
    progress(job, 0.75f);
    ASSERT_TRUE(until([&] { return status("subject") == downloading(0.75f); }));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(Downloads, EndsWithTheOutcomesStatusToastAndWaiters) {
    struct Case {
        DownloadOutcome outcome;
        std::optional<DownloadStatus> status;
        std::vector<Toast> toasts;
        bool ready;
    };
    // Only a failure leaves a status behind. A checksum failure gets a toast of its own wording,
    // while the other failure's text is put after a fixed opening; both are sticky. A cancel shows
    // no toast, but its waiters are still called, with false.
    const Case cases[] = {
        {DownloadOutcome::done(), std::nullopt, {{"Subject finder is ready.", false}}, true},
        {DownloadOutcome::failed("the model file model.onnx does not match its checksum"),
         failed("the model file model.onnx does not match its checksum"),
         {{"The file arrived damaged and was thrown away. Try again.", true}},
         false},
        {DownloadOutcome::failed("download: the server answered 404"),
         failed("download: the server answered 404"),
         {{"The download did not finish: download: the server answered 404", true}},
         false},
        {DownloadOutcome::cancelled(), std::nullopt, {}, false},
    };
    const gui::WindowHandle first = open_plain_window();
    const gui::WindowHandle second = open_plain_window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome.text);
        toasts.clear();
        jobs.clear();
        Calls calls;
        start("subject");
        ASSERT_EQ(jobs.size(), 1u);
        // Registered in the reverse of the order in which the windows were opened, so the expected
        // calls show that the order of registration decides.
        models_state(app).waiters["subject"].push_back({second, recording(second, calls)});
        models_state(app).waiters["subject"].push_back({first, recording(first, calls)});
        end(jobs[0], c.outcome);
        // The wait ends once one call is in, so the second call, the status and the toast are all
        // expected to be there by then.
        ASSERT_TRUE(until([&] { return !calls.empty(); }));
        EXPECT_EQ(calls, (Calls{{second.id, c.ready}, {first.id, c.ready}}));
        EXPECT_EQ(status("subject"), c.status);
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_FALSE(models_state(app).running.contains("subject"));
        EXPECT_FALSE(models_state(app).waiters.contains("subject"));
    }
}

TEST_F(Downloads, AThreadThatCannotStartIsLoggedAndEndsWithoutAResult) {
    // Drops what was logged earlier, so the comparison below sees only the lines of this start.
    CapturedLog::instance().take();
    threads_start = false;
    start("subject");
    EXPECT_EQ(status("subject"), downloading(0.0f));
    EXPECT_EQ(CapturedLog::instance().take(),
              (std::vector<LogLine>{
                  {platform::log::Level::Error, "doc::jobs", "could not start a job thread: no threads left"}}));
    // The refused body never ran, so no outcome was sent. The status stays at zero progress until
    // the loop notices that, and the same failure is then stored in the job's entry, where the
    // snapshot finds it.
    ASSERT_TRUE(until([&] { return status("subject") == failed("the job ended without a result"); }));
    EXPECT_EQ(toasts, (std::vector<Toast>{{"The download did not finish: the job ended without a result", true}}));
    EXPECT_TRUE(models_state(app).running.empty());
    const auto listed = models_state(app).jobs->snapshot();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].outcome, DownloadOutcome::failed("the job ended without a result"));
}

TEST_F(Downloads, EachFollowerTakesItsOwnJobAndLeavesAFailureAlone) {
    start("subject");
    // Starting does not look at the platform: a model without a file for this computer still gets
    // a job, and here it serves as a second download.
    start("mac-only");
    ASSERT_EQ(jobs.size(), 2u);
    progress(jobs[1], 0.5f);
    ASSERT_TRUE(until([&] { return status("mac-only") == downloading(0.5f); }));
    EXPECT_EQ(status("subject"), downloading(0.0f));
    end(jobs[0], DownloadOutcome::failed("download: network: timed out"));
    ASSERT_TRUE(until([&] { return status("subject") == failed("download: network: timed out"); }));
    // News of the other job, arriving after the failure, must not put the failed download back to
    // downloading.
    progress(jobs[1], 0.75f);
    ASSERT_TRUE(until([&] { return status("mac-only") == downloading(0.75f); }));
    EXPECT_EQ(status("subject"), failed("download: network: timed out"));
}

TEST_F(Downloads, RunOnceAtATimeAndAgainAfterAFailureFromZero) {
    start("subject");
    progress(jobs[0], 0.5f);
    ASSERT_TRUE(until([&] { return status("subject") == downloading(0.5f); }));
    // The fake starter runs the body inside start(), so a second job would already be in `jobs` on
    // the next line.
    start("subject");
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_EQ(status("subject"), downloading(0.5f));

    end(jobs[0], DownloadOutcome::failed("download: network: timed out"));
    ASSERT_TRUE(until([&] { return status("subject") == failed("download: network: timed out"); }));
    start("subject");
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(status("subject"), downloading(0.0f));
    // The ended job stays in `jobs`, so the two numbers can be compared: a new attempt is a new
    // job, not the old one resumed.
    EXPECT_NE(jobs[1].entry->number(), jobs[0].entry->number());
    progress(jobs[1], 0.125f);
    ASSERT_TRUE(until([&] { return status("subject") == downloading(0.125f); }));
}

TEST_F(Downloads, AnUnknownModelOrNoModelsFolderStartsNothing) {
    start("nothing");
    DownloadSetup without_folder = setup();
    without_folder.models_dir.reset();
    start_download(app, "subject", std::move(without_folder));
    // The thread starter records each name before anything else, so an empty list shows that it
    // was not called.
    EXPECT_TRUE(thread_names.empty());
    EXPECT_TRUE(models_state(app).statuses.empty());
    EXPECT_TRUE(models_state(app).running.empty());
}

TEST_F(Downloads, CancellingAsksTheRunningJobToStopUntilItEnds) {
    cancel_download("subject", app);  // no models state yet
    // Cancelling must not create the state as a side effect.
    EXPECT_FALSE(app.has_global<ModelsState>());
    start("subject");
    cancel_download("mac-only", app);
    EXPECT_FALSE(jobs[0].entry->cancel_requested());
    cancel_download("subject", app);
    EXPECT_TRUE(jobs[0].entry->cancel_requested());
    // A cancel is only a request: the download stays listed, with its status unchanged, until the
    // job reports its end.
    EXPECT_TRUE(models_state(app).running.contains("subject"));
    EXPECT_EQ(status("subject"), downloading(0.0f));
    end(jobs[0], DownloadOutcome::cancelled());
    ASSERT_TRUE(until([&] { return !status("subject"); }));
    EXPECT_TRUE(models_state(app).running.empty());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(Downloads, ADownloadAskedToStopIsNeverToldReadyEvenWhenItsLastFileArrived) {
    const gui::WindowHandle window = open_plain_window();
    Calls calls;
    start("subject");
    models_state(app).waiters["subject"].push_back({window, recording(window, calls)});
    cancel_download("subject", app);
    // The job reports success after it was asked to stop, as one would whose last file came in
    // just then. The request wins over the outcome: the waiter gets false and no toast appears.
    end(jobs[0], DownloadOutcome::done());
    ASSERT_TRUE(until([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (Calls{{window.id, false}}));
    EXPECT_FALSE(status("subject"));
    EXPECT_TRUE(toasts.empty());

    start("subject");  // the next download is told as usual
    // The cancelled job is still jobs[0], so the new one is jobs[1]. The request to stop belonged
    // to the first job and does not carry over.
    end(jobs[1], DownloadOutcome::done());
    ASSERT_TRUE(until([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts, (std::vector<Toast>{{"Subject finder is ready.", false}}));
}

}  // namespace
}  // namespace shell::ml
