#pragma once
// What a running export shares with the editor and its views: its progress, its outcome
// and the request to cancel it. The worker writes the counters and the outcome, reads the
// cancel flag and wakes the editor when its progress is worth redrawing; any thread may
// read the rest.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "document/jobs/export_job.hpp"

namespace document {

class JobProgress {
public:
    // `wake` tells the editor to look at the record again; it may be called from any thread.
    JobProgress(std::uint64_t id, std::string name, std::function<void()> wake = {})
        : id_(id), name_(std::move(name)), wake_(std::move(wake)) {}

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }

    // The worker's own measure of how far it got.
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    // After a change of the counters that the editor should show.
    void wake() const {
        if (wake_) wake_();
    }

    void request_cancel() { cancel_.store(true, std::memory_order_relaxed); }
    bool cancel_requested() const { return cancel_.load(std::memory_order_relaxed); }

    // None until the job ended.
    std::optional<JobOutcome> outcome() const;
    void set_outcome(JobOutcome outcome);

private:
    const std::uint64_t id_;
    const std::string name_;
    const std::function<void()> wake_;
    std::atomic<bool> cancel_{false};
    mutable std::mutex mutex_;
    std::optional<JobOutcome> outcome_;
};

// How far the worker says it got, 0 to 1; 0 before it counted anything.
float progress_fraction(const JobProgress& progress);

// The progress records of the running jobs, in start order. The lock is held only for
// a moment: to add a record or to look one up. Releasing the registry asks every job still
// in it to stop, since nothing follows them any more.
class ProgressRegistry {
public:
    ProgressRegistry() = default;
    ~ProgressRegistry();
    ProgressRegistry(const ProgressRegistry&) = delete;
    ProgressRegistry& operator=(const ProgressRegistry&) = delete;

    // A new record with the next id (the first is 1) and the given wake.
    std::shared_ptr<JobProgress> add(std::string name, std::function<void()> wake = {});
    // The record with that id, or null.
    std::shared_ptr<JobProgress> find(std::uint64_t id) const;
    // Drops the record of a job that ended; its holders keep their copies.
    void remove(std::uint64_t id);

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<JobProgress>> records_;
    std::uint64_t counter_ = 0;
};

}  // namespace document
