/*
 * Keeps the records that tell how far a job is and how it ended. The registry shares each record
 * by pointer, so one removed from the list lives on while another owner holds it. The list and a
 * record's outcome are guarded by separate locks; the counts are atomics read without one.
 */
#include "document/jobs/job_progress.hpp"

#include <algorithm>

namespace document {

std::optional<JobOutcome> JobProgress::outcome() const {
    const std::lock_guard lock(mutex_);
    return outcome_;
}

void JobProgress::set_outcome(JobOutcome outcome) {
    const std::lock_guard lock(mutex_);
    outcome_ = std::move(outcome);
}

float progress_fraction(const JobProgress& progress) {
    const std::uint64_t total = progress.total.load(std::memory_order_relaxed);
    if (total == 0) return 0.0f;
    // The two counts are loaded separately, so `done` is capped: 5 of 4 counts as 4 of 4 and gives
    // 1.0.
    const std::uint64_t done = std::min(progress.done.load(std::memory_order_relaxed), total);
    return static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
}

// Asks the jobs still listed to cancel but does not wait for them; a removed record is not asked.
ProgressRegistry::~ProgressRegistry() {
    for (const auto& record : records_) record->request_cancel();
}

std::shared_ptr<JobProgress> ProgressRegistry::add(std::string name, std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    // Counting under the lock keeps ids distinct, and removing a record does not free its id.
    ++counter_;
    return records_.emplace_back(std::make_shared<JobProgress>(counter_, std::move(name), std::move(wake)));
}

std::shared_ptr<JobProgress> ProgressRegistry::find(std::uint64_t id) const {
    const std::lock_guard lock(mutex_);
    const auto found =
        std::find_if(records_.begin(), records_.end(), [id](const auto& record) { return record->id() == id; });
    return found == records_.end() ? nullptr : *found;
}

void ProgressRegistry::remove(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    std::erase_if(records_, [id](const auto& record) { return record->id() == id; });
}

}  // namespace document
