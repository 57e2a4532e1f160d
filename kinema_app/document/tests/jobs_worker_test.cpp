// The export worker's thread: its name, a cancel request that comes before it runs, and
// a job that ends without reporting.

#include <pthread.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "captured_log.hpp"
#include "document/jobs/export_jobs.hpp"
#include "jobs_fake_host.hpp"
#include "jobs_test_support.hpp"

namespace document {
namespace {

using platform::log::Level;
using platform::testing::CapturedLog;
using platform::testing::LogLine;
using testing::document_at;
using testing::ended;
using testing::JobsFakeHost;
using ::testing::ElementsAre;

// Finishes at once, with the name of the thread it ran on as its result.
JobOutcome report_thread_name(const std::optional<std::filesystem::path>&, const std::shared_ptr<const model::Project>&,
                              const ExportRequest&, JobProgress&) {
    // Linux limits a thread's name to 15 bytes and a closing zero, so 16 bytes hold whichever name
    // was set.
    char name[16] = {};
    ::pthread_getname_np(::pthread_self(), name, sizeof name);
    return JobOutcome::finished(name);
}

TEST(ExportWorker, RunsOnAThreadNamedAfterTheOutputFile) {
    struct Case {
        std::filesystem::path output;
        std::string job_name;
        std::string thread_name;
    };
    // The thread name is "job: " and the job's name, cut to 15 bytes at a character boundary. The
    // prefix takes 5 bytes, so "long-name.mp4" keeps its first 10, "long-name.". After "abcdefghi"
    // one byte is left, too few for the two bytes of é, which is dropped whole. The byte FF
    // becomes the three-byte replacement character, and that name takes 12 bytes and fits.
    const Case cases[] = {
        {"/out/clip.mp4", "clip.mp4", "job: clip.mp4"},
        {"/out/", "", "job: "},
        {"/out/long-name.mp4", "long-name.mp4", "job: long-name."},
        {"/out/abcdefghi\xC3\xA9.mp4", "abcdefghi\xC3\xA9.mp4", "job: abcdefghi"},  // é would end past 15 bytes
        {"/out/\xFF.gif", "\xEF\xBF\xBD.gif", "job: \xEF\xBF\xBD.gif"},  // a byte that is no text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output.native());
        JobsFakeHost host;
        ExportJobs queue(host, report_thread_name);
        queue.queue_export_job(document_at(std::nullopt), {c.output, {}}, nullptr, nullptr);
        // The job's end reaches the queue through work posted to the host, so the test has to run
        // that work while it waits. The wait is asserted because the next lines read the result.
        ASSERT_TRUE(host.run_posted_until([&] { return ended(queue.jobs()[0]); }));
        EXPECT_EQ(queue.jobs()[0].name, c.job_name);
        EXPECT_EQ(queue.jobs()[0].state, JobState{JobOutcome::finished(c.thread_name)});
    }
}

TEST(ExportWorker, AJobCancelledBeforeItsThreadRunsEndsCancelledAndWritesNothing) {
    JobsFakeHost host;
    const std::filesystem::path output = std::filesystem::path(::testing::TempDir()) / "jobs_cancelled.mp4";
    // A file left by an earlier run would fail the check below that nothing was written.
    std::filesystem::remove(output);
    std::atomic<bool> exported = false;
    std::function<void()> held;  // the thread's body, until the test runs it
    ExportJobs queue(
        host,
        [&exported](const auto&, const auto&, const ExportRequest& request, JobProgress&) {
            exported = true;
            std::ofstream(request.output) << "frames";
            return JobOutcome::finished(request.output.string());
        },
        [&held](std::string, std::function<void()> body) -> tl::expected<void, std::string> {
            // Success is reported although nothing runs yet, so the queue takes the job as started
            // and the test can put the cancel request ahead of the body.
            held = std::move(body);
            return {};
        });

    queue.queue_export_job(document_at(std::nullopt), {output, {}}, nullptr, nullptr);
    // Looked up while the job still waits for its thread and kept past its end, because the
    // outcome it records is checked below beside the queue's state.
    const auto progress = queue.registry().find(queue.jobs()[0].progress_id.value());
    ASSERT_NE(progress, nullptr);
    progress->request_cancel();
    // The join makes sure that the body has returned. The queue still learns of the end from the
    // host's posted work, hence the wait that follows.
    std::thread([body = std::move(held)] { body(); }).join();
    ASSERT_TRUE(host.run_posted_until([&] { return ended(queue.jobs()[0]); }));

    EXPECT_EQ(queue.jobs()[0].state, JobState{JobOutcome::cancelled()});
    EXPECT_EQ(progress->outcome(), JobOutcome::cancelled());
    EXPECT_FALSE(exported);
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_THAT(host.toasts, ElementsAre("Export cancelled."));
}

// The first job ends without a result: its starter fails, or takes the body and drops it
// (a thread that ended without running it), or its routine throws. Later jobs run.
TEST(ExportWorker, AJobThatEndsWithoutAResultFailsAndTheQueueMovesOn) {
    struct Case {
        const char* what;
        // The inner value is what the starter returns for the first job: an error when no thread
        // could be made, or success with the body left unrun.
        std::optional<tl::expected<void, std::string>> first_start;  // none: a real thread
        bool first_throws;
        std::vector<LogLine> log;
    };
    const std::string kNoResult = "The export failed (the job ended without a result).";
    const LogLine kFailed{Level::Warn, "kinema_app::editor::sheets", "a render failed: the job ended without a result"};
    // Neither the starter's error nor the exception's "no encoder" is expected in the job's state
    // or the toast. The starter's error appears in the log alone, ahead of the general failure
    // line.
    const Case cases[] = {
        {"no thread",
         tl::unexpected(std::string("Resource temporarily unavailable")),
         false,
         {{Level::Error, "doc::jobs", "could not start a job thread: Resource temporarily unavailable"}, kFailed}},
        {"a thread that never ran the job", tl::expected<void, std::string>{}, false, {kFailed}},
        {"a routine that throws", std::nullopt, true, {kFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapturedLog::instance().take();
        JobsFakeHost host;
        std::vector<std::string> started;
        const bool first_throws = c.first_throws;
        ExportJobs queue(
            host,
            [first_throws](const std::optional<std::filesystem::path>& folder,
                           const std::shared_ptr<const model::Project>& project, const ExportRequest& request,
                           JobProgress& progress) {
                if (first_throws && request.output == "/out/a.mp4") throw std::runtime_error("no encoder");
                return report_thread_name(folder, project, request, progress);
            },
            [&](std::string name, std::function<void()> body) {
                started.push_back(name);
                // The name was just added, so a size of 1 means the first job. Returning here
                // destroys the body unrun. With no value set, the first job gets a real thread as
                // the second does.
                if (started.size() == 1 && c.first_start) return *c.first_start;
                return platform::start_detached_thread(std::move(name), std::move(body));
            });

        queue.queue_export_job(document_at(std::nullopt), {"/out/a.mp4", {}}, nullptr, nullptr);
        queue.queue_export_job(document_at(std::nullopt), {"/out/b.mp4", {}}, nullptr, nullptr);
        // Waiting for the second job is enough, because its end shows that the first did not hold
        // up the queue.
        ASSERT_TRUE(host.run_posted_until([&] { return ended(queue.jobs()[1]); }));

        EXPECT_THAT(started, ElementsAre("job: a.mp4", "job: b.mp4"));
        EXPECT_EQ(queue.jobs()[0].state, JobState{JobOutcome::failed("the job ended without a result")});
        EXPECT_EQ(queue.jobs()[1].state, JobState{JobOutcome::finished("job: b.mp4")});
        EXPECT_THAT(host.toasts, ElementsAre(kNoResult, "b.mp4 is ready."));
        EXPECT_EQ(CapturedLog::instance().take(), c.log);
    }
}

}  // namespace
}  // namespace document
