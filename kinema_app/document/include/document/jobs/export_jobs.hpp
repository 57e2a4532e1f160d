#pragma once
// The editor's export queue. Exports of the current document wait in an ordered list and
// run one at a time, each on a detached thread of its own that sees only what it was
// given: the document's folder, a read-only copy of its project and the request. A worker's
// progress wakes (`JobProgress::wake`) reach the main thread through the host's poster
// and notify the host; so does its end, whose completion then shows a toast, answers a
// waiting assistant, lets the job's project go and starts the next job.
//
// Every member runs on the main thread. Finished, failed and cancelled jobs stay in the list.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "document/jobs/export_job.hpp"
#include "document/jobs/job_progress.hpp"
#include "platform/job_thread.hpp"
#include "document/sessions/document_host.hpp"
#include "model/project.hpp"

namespace document {

class JobWake;
struct JobChannel;

// The export itself, run on the job's thread: given the document's folder, the project,
// the request and the job's progress record, it gives how the export ended.
using ExportRoutine =
    std::function<JobOutcome(const std::optional<std::filesystem::path>& document_folder,
                             const std::shared_ptr<const model::Project>& project, const ExportRequest& request,
                             JobProgress& progress)>;

// An assistant waiting for a job's outcome: called once when the job ends. A slot that is
// never called is released (destroyed) unanswered.
using ReplySlot = std::function<void(const JobOutcome&)>;

// What queueing reads of the current document.
struct CurrentDocument {
    std::shared_ptr<const model::Project> project;  // its current step
    std::optional<std::filesystem::path> path;  // its file, when it has one
};

class ExportJobs {
public:
    ExportJobs(DocumentHost& host, ExportRoutine routine, platform::ThreadStarter start_thread = platform::start_detached_thread);
    ~ExportJobs();
    ExportJobs(const ExportJobs&) = delete;
    ExportJobs& operator=(const ExportJobs&) = delete;

    // Appends a queued export of `document` and starts the queue; reports the guided-tour
    // step "export" through `advance_tour`. Without a current document nothing happens and
    // `reply` is released unanswered. An empty `reply` means nobody waits.
    void queue_export_job(const std::optional<CurrentDocument>& document, ExportRequest request, ReplySlot reply,
                          const std::function<void(std::string_view step)>& advance_tour);

    // Starts the first queued job, unless a job is running.
    void start_queued_export_job();

    // A queued job ends cancelled at once (its waiting assistant gets that outcome); a
    // running one is asked to stop, which its worker sees; nothing for any other id.
    void cancel_job(std::uint64_t job_id);

    const std::vector<ExportJob>& jobs() const { return jobs_; }
    // The progress records of the running jobs, by `ExportJob::progress_id`.
    ProgressRegistry& registry() { return registry_; }

private:
    void follow(const std::vector<std::uint64_t>& changed);
    void complete(std::uint64_t job_id, JobOutcome outcome);
    void answer_reply(std::uint64_t job_id, const JobOutcome& outcome);
    // The job of that id, or the end of the list.
    std::vector<ExportJob>::iterator find_job(std::uint64_t job_id);

    struct Followed {
        std::uint64_t job_id = 0;
        std::shared_ptr<JobChannel> channel;
    };

    DocumentHost& host_;
    ExportRoutine routine_;
    platform::ThreadStarter start_thread_;
    std::vector<ExportJob> jobs_;
    std::uint64_t job_counter_ = 0;
    std::vector<std::pair<std::uint64_t, ReplySlot>> replies_;  // by job id
    ProgressRegistry registry_;
    std::vector<Followed> followed_;  // the channels of started jobs not yet completed
    std::shared_ptr<JobWake> wake_;
};

}  // namespace document
