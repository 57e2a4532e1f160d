#pragma once
// A job's reports from its worker to the main thread: at most one final report, stored in
// the job's progress record, then the channel's closing, which wakes the main thread. A
// worker that ends without a final report still closes its channel.

#include <atomic>
#include <cstdint>
#include <memory>

#include "document/jobs/job_progress.hpp"
#include "jobs/job_wake.hpp"

namespace document {

struct JobChannel {
    std::shared_ptr<JobProgress> progress;
    std::atomic<bool> closed{false};
};

// The worker's end; it closes the channel when it is destroyed.
class JobSender {
public:
    JobSender(std::uint64_t job_id, std::shared_ptr<JobChannel> channel, std::shared_ptr<JobWake> wake)
        : job_id_(job_id), channel_(std::move(channel)), wake_(std::move(wake)) {}
    ~JobSender();
    JobSender(const JobSender&) = delete;
    JobSender& operator=(const JobSender&) = delete;

    JobProgress& progress() const { return *channel_->progress; }
    void finish(JobOutcome outcome) const { channel_->progress->set_outcome(std::move(outcome)); }

private:
    std::uint64_t job_id_;
    std::shared_ptr<JobChannel> channel_;
    std::shared_ptr<JobWake> wake_;
};

}  // namespace document
