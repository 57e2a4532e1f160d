// The export queue: jobs run one at a time in queue order, each end is completed on the
// main thread, and a queue without a document does nothing.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/jobs/export_jobs.hpp"
#include "jobs_fake_host.hpp"
#include "jobs_test_support.hpp"

namespace document {
namespace {

using testing::document_at;
using testing::ended;
using testing::JobsFakeHost;
using ::testing::ElementsAre;

// An export routine that the test ends: each call records its output path, then waits
// until the test gives the outcome for that path. Calls still waiting when the routine
// goes away end cancelled.
class GatedRoutine {
public:
    // Calls still waiting hold the state themselves, so it outlives this object. The flag is set
    // under the lock; otherwise a call could test it, miss the notification and sleep on.
    ~GatedRoutine() {
        const std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }

    ExportRoutine routine() const {
        // Captures the shared state and not `this`, because a worker may still be in the call
        // after the gate is destroyed.
        return [state = state_](const std::optional<std::filesystem::path>&, const std::shared_ptr<const model::Project>&,
                                const ExportRequest& request, JobProgress&) {
            std::unique_lock lock(state->mutex);
            state->started.push_back(request.output);
            // One condition serves both directions: it tells `started` of a new call here, and
            // tells the call of its outcome or release in `end` and the destructor. That is why
            // everyone is notified.
            state->changed.notify_all();
            // The condition is tested before sleeping, so an outcome given ahead of the call is
            // taken at once.
            state->changed.wait(lock, [&] { return state->released || state->outcomes.count(request.output) > 0; });
            // Release wins over an outcome that is also there. The outcome stays in the map, so a
            // second call with the same output would end immediately with it.
            return state->released ? JobOutcome::cancelled() : state->outcomes.at(request.output);
        };
    }

    void end(const std::filesystem::path& output, JobOutcome outcome) {
        const std::lock_guard lock(state_->mutex);
        // `emplace` keeps the first outcome given for a path; a later one for the same path has no
        // effect.
        state_->outcomes.emplace(output, std::move(outcome));
        state_->changed.notify_all();
    }

    // The outputs of the calls so far, once there are `count` of them (or after 10 s).
    std::vector<std::filesystem::path> started(std::size_t count) const {
        std::unique_lock lock(state_->mutex);
        // Running out of time is no error here: the calls so far are returned, and the caller's
        // comparison shows what is missing.
        state_->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state_->started.size() >= count; });
        return state_->started;
    }

private:
    // Shared between the test's thread and the workers; all the other members are read and written
    // under `mutex`.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::filesystem::path> started;
        std::map<std::filesystem::path, JobOutcome> outcomes;
        bool released = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

TEST(ExportQueue, RunsJobsOneAfterAnotherInQueueOrderWhateverTheirEnd) {
    JobsFakeHost host;
    GatedRoutine gate;
    ExportJobs queue(host, gate.routine());
    std::vector<std::string> tour;
    const auto advance_tour = [&](std::string_view step) { tour.emplace_back(step); };
    std::vector<JobOutcome> replies;
    const auto document = document_at("/docs/show.bkinema");

    queue.queue_export_job(document, {"/out/a.mp4", {}}, nullptr, advance_tour);
    // The second job alone has a reply, so the list of replies shows both that it is called and
    // that the other ends do not reach it.
    queue.queue_export_job(document, {"/out/b.gif", {}}, [&](const JobOutcome& o) { replies.push_back(o); },
                           advance_tour);
    queue.queue_export_job(document, {"/out/c.mov", {}}, nullptr, advance_tour);
    // The tour step is reported while the job is being queued, once per job, before any export has
    // ended.
    EXPECT_THAT(tour, ElementsAre("export", "export", "export"));
    // Waits until the worker is inside the routine. The routine stays there until `end`, so the
    // states below cannot change while they are read.
    ASSERT_THAT(gate.started(1), ElementsAre("/out/a.mp4"));
    const auto& jobs = queue.jobs();
    EXPECT_EQ(jobs[0].state, JobState{JobRunning{}});
    EXPECT_EQ(jobs[1].state, JobState{JobQueued{}});
    EXPECT_EQ(jobs[2].state, JobState{JobQueued{}});

    gate.end("/out/a.mp4", JobOutcome::failed("the disk is full"));
    // The worker just posts its end. The job ends, and the next one starts, when the posted
    // function runs on this thread, so `jobs` needs no lock here.
    ASSERT_TRUE(host.run_posted_until([&] { return ended(jobs[0]); }));
    // A failed job does not hold up the queue: the next one is running as soon as the end was
    // handled.
    EXPECT_EQ(jobs[1].state, JobState{JobRunning{}});
    EXPECT_EQ(jobs[2].state, JobState{JobQueued{}});
    ASSERT_THAT(gate.started(2), ElementsAre("/out/a.mp4", "/out/b.gif"));

    gate.end("/out/b.gif", JobOutcome::cancelled());
    ASSERT_TRUE(host.run_posted_until([&] { return ended(jobs[1]); }));
    EXPECT_EQ(jobs[2].state, JobState{JobRunning{}});
    EXPECT_THAT(replies, ElementsAre(JobOutcome::cancelled()));

    gate.end("/out/c.mov", JobOutcome::finished("/out/c.mov"));
    ASSERT_TRUE(host.run_posted_until([&] { return ended(jobs[2]); }));

    EXPECT_THAT(gate.started(3), ElementsAre("/out/a.mp4", "/out/b.gif", "/out/c.mov"));
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].state, JobState{JobOutcome::failed("the disk is full")});
    EXPECT_EQ(jobs[1].state, JobState{JobOutcome::cancelled()});
    EXPECT_EQ(jobs[2].state, JobState{JobOutcome::finished("/out/c.mov")});
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Job ids count from 0 and progress ids from 1, so the first job has ids 0 and 1.
        EXPECT_EQ(jobs[i].job_id, i);
        EXPECT_EQ(jobs[i].progress_id, i + 1);
        // An ended job shows full progress, the failed and the cancelled one included.
        EXPECT_EQ(jobs[i].progress, 1.0f);
    }
    EXPECT_THAT(host.toasts,
                ElementsAre("The export failed (the disk is full).", "Export cancelled.", "c.mov is ready."));
    // Still a single answer after the third job ended: a reply is called once.
    EXPECT_THAT(replies, ElementsAre(JobOutcome::cancelled()));
}

TEST(ExportQueue, HandsTheWorkerTheDocumentFolderAndTheQueuedProject) {
    struct Case {
        std::optional<std::filesystem::path> document_path;
        std::optional<std::filesystem::path> folder;
    };
    // A document with a path gives its parent folder; one that was never given a path gives none,
    // and the export runs all the same.
    for (const Case& c : {Case{"/docs/show.bkinema", "/docs"}, Case{std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.document_path.value_or("no path"));
        JobsFakeHost host;
        struct Seen {
            std::optional<std::filesystem::path> folder;
            std::shared_ptr<const model::Project> project;
            std::filesystem::path output;
        };
        // Empty until the routine has run. It is shared, so the routine's copy keeps it alive on
        // the worker's thread.
        auto seen = std::make_shared<std::optional<Seen>>();
        ExportJobs queue(host, [seen](const std::optional<std::filesystem::path>& folder,
                                      const std::shared_ptr<const model::Project>& project,
                                      const ExportRequest& request, JobProgress&) {
            *seen = Seen{folder, project, request.output};  // read after the end reached the main thread
            return JobOutcome::finished(request.output.string());
        });
        const CurrentDocument document = document_at(c.document_path);

        queue.queue_export_job(document, {"/out/a.mp4", {}}, nullptr, nullptr);
        ASSERT_TRUE(host.run_posted_until([&] { return ended(queue.jobs()[0]); }));

        ASSERT_TRUE(seen->has_value());
        EXPECT_EQ((*seen)->folder, c.folder);
        // Compares the pointers: the worker gets the very project that was queued, not a copy of
        // it.
        EXPECT_EQ((*seen)->project, document.project);
        EXPECT_EQ((*seen)->output, "/out/a.mp4");
        EXPECT_EQ(queue.jobs()[0].document_folder, c.folder);
    }
}

// The routine wakes the editor once it has reported some progress, then waits for the test.
TEST(ExportQueue, ARunningJobsProgressReachesItsJobAndWakesTheEditor) {
    JobsFakeHost host;
    GatedRoutine gate;
    ExportRoutine gated = gate.routine();
    ExportJobs queue(host, [gated](const std::optional<std::filesystem::path>& folder,
                                   const std::shared_ptr<const model::Project>& project, const ExportRequest& request,
                                   JobProgress& progress) {
        // 40 of 80 is the 0.5 expected below. The counts are set before the wake, so the editor
        // finds them when it looks.
        progress.total = 80;
        progress.done = 40;
        progress.wake();
        // Holds the job at this point until the test ends it, so it can be seen running with
        // partial progress.
        return gated(folder, project, request, progress);
    });
    queue.queue_export_job(document_at(std::nullopt), {"/out/a.mp4", {}}, nullptr, nullptr);
    // Taken after queueing, so that notifications from queueing are left out and the wake alone is
    // counted.
    const std::size_t started = host.notified;
    ASSERT_TRUE(host.run_posted_until([&] { return host.notified > started; }));
    EXPECT_EQ(host.notified, started + 1);
    EXPECT_EQ(queue.jobs()[0].state, JobState{JobRunning{}});
    EXPECT_EQ(queue.jobs()[0].progress, 0.5f) << "the job shows the worker's count";

    gate.end("/out/a.mp4", JobOutcome::finished("/out/a.mp4"));
    ASSERT_TRUE(host.run_posted_until([&] { return ended(queue.jobs()[0]); }));
    // The end notifies once more, and nothing else did in between.
    EXPECT_EQ(host.notified, started + 2);
}

// What the worker and the job held of the queued project is let go once the job ended,
// however it ended.
TEST(ExportQueue, AnEndedJobHoldsNoProject) {
    // The second round asks the job to stop before its body has run, so the project must also be
    // let go when the export is cancelled.
    for (const bool cancel_first : {false, true}) {
        SCOPED_TRACE(cancel_first);
        JobsFakeHost host;
        std::function<void()> held;  // the thread's body, until the test runs it
        ExportJobs queue(
            host,
            [](const auto&, const auto&, const ExportRequest& request, JobProgress&) {
                return JobOutcome::finished(request.output.string());
            },
            [&held](std::string, std::function<void()> body) -> tl::expected<void, std::string> {
                held = std::move(body);
                return {};
            });
        const CurrentDocument document = document_at(std::nullopt);
        queue.queue_export_job(document, {"/out/a.mp4", {}}, nullptr, nullptr);
        EXPECT_EQ(document.project.use_count(), 3);  // the document, the job, the thread's body
        // The running job is found in the registry by its progress id, and the request is in place
        // before the body starts.
        if (cancel_first) queue.registry().find(queue.jobs()[0].progress_id.value())->request_cancel();

        std::thread([&held] { held(); }).join();  // the body stays, as a thread's would until it ends
        // The document and the job. The body gave up its share while the function object still
        // exists, so the project does not wait for the thread to go away.
        EXPECT_EQ(document.project.use_count(), 2);
        held = nullptr;
        ASSERT_TRUE(host.run_posted_until([&] { return ended(queue.jobs()[0]); }));
        EXPECT_EQ(queue.jobs()[0].project, nullptr);
        // The document alone: handling the end on the main thread cleared the job's pointer as
        // well.
        EXPECT_EQ(document.project.use_count(), 1);
    }
}

TEST(ExportQueue, WithoutADocumentQueuesNothingAndReleasesTheReplyUnanswered) {
    JobsFakeHost host;
    bool routine_ran = false;
    ExportJobs queue(host, [&](const auto&, const auto&, const auto&, JobProgress&) {
        routine_ran = true;
        return JobOutcome::finished("");
    });
    // Captured by the reply below, so its use count tells whether the reply still exists anywhere:
    // 2 while it does, 1 once it is destroyed.
    auto waiting = std::make_shared<int>(0);
    bool answered = false;
    bool toured = false;

    queue.queue_export_job(
        std::nullopt, {"/out/a.mp4", {}}, [waiting, &answered](const JobOutcome&) { answered = true; },
        [&](std::string_view) { toured = true; });

    EXPECT_TRUE(queue.jobs().empty());
    EXPECT_EQ(waiting.use_count(), 1);  // the slot was let go
    EXPECT_FALSE(answered);
    EXPECT_FALSE(toured);
    EXPECT_FALSE(routine_ran);
    EXPECT_EQ(host.ran(), 0u);
}

// The routine renders until it is asked to stop, or gives up after 5 s.
TEST(ExportQueue, AJobStillRunningWhenTheQueueGoesIsAskedToStop) {
    JobsFakeHost host;
    // Atomic because the worker writes both while the test's thread reads. It is held by a shared
    // pointer, as the worker may go on after the queue's block has ended.
    struct Seen {
        std::atomic<bool> rendering = false;
        std::atomic<bool> asked_to_stop = false;
    };
    auto seen = std::make_shared<Seen>();
    {
        ExportJobs queue(host, [seen](const auto&, const auto&, const auto&, JobProgress& progress) {
            seen->rendering = true;
            // The limit turns a missing stop request into a failed expectation instead of a test
            // that hangs.
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!progress.cancel_requested() && std::chrono::steady_clock::now() < give_up) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Asked again after the loop, to tell a requested stop from running out of time.
            seen->asked_to_stop = progress.cancel_requested();
            return JobOutcome::cancelled();
        });
        // The block then waits for `rendering` and ends, so the queue is destroyed while the
        // routine is in its loop.
        queue.queue_export_job(document_at(std::nullopt), {"/out/a.mp4", {}}, nullptr, nullptr);
        while (!seen->rendering) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The worker's end is still posted after the queue is gone. Waiting for it also makes sure
    // that `asked_to_stop` has been written before it is read.
    ASSERT_TRUE(host.run_posted_until([&] { return host.ran() == 1; }));
    EXPECT_TRUE(seen->asked_to_stop);
    EXPECT_TRUE(host.toasts.empty());
}

TEST(ExportQueue, AWorkerThatEndsAfterTheQueueIsGoneReachesNobody) {
    JobsFakeHost host;
    GatedRoutine gate;
    {
        ExportJobs queue(host, gate.routine());
        queue.queue_export_job(document_at(std::nullopt), {"/out/a.mp4", {}}, nullptr, nullptr);
        // Makes sure the worker is inside the routine before the queue goes, so the end given
        // below comes after the queue's destruction.
        ASSERT_THAT(gate.started(1), ElementsAre("/out/a.mp4"));
    }
    gate.end("/out/a.mp4", JobOutcome::finished("/out/a.mp4"));
    // The one function the worker posted runs without a queue to report to, so even a finished
    // export brings no toast.
    EXPECT_TRUE(host.run_posted_until([&] { return host.ran() == 1; }));
    EXPECT_TRUE(host.toasts.empty());
}

}  // namespace
}  // namespace document
