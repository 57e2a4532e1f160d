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

std::shared_ptr<JobProgress> ProgressRegistry::add(std::string name, std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    ++counter_;
    return records_.emplace_back(std::make_shared<JobProgress>(counter_, std::move(name), std::move(wake)));
}

std::shared_ptr<JobProgress> ProgressRegistry::find(std::uint64_t id) const {
    const std::lock_guard lock(mutex_);
    const auto found =
        std::find_if(records_.begin(), records_.end(), [id](const auto& record) { return record->id() == id; });
    return found == records_.end() ? nullptr : *found;
}

}  // namespace document
