/*
 * Keeps the jobs and the channel that announces their progress. set_progress stores a value in the
 * job's entry and sends the job's number; the first number in an empty channel calls the wake
 * function, after which the reader empties the channel with take_all and reads the values from a
 * snapshot. The numbers only hint that something changed.
 */
#include "shell/ml/job_list.hpp"

#include <algorithm>
#include <cmath>

namespace shell::ml {

bool JobNotifications::try_send(std::uint64_t number) {
    std::function<void()> wake;
    {
        const std::lock_guard hold(lock_);
        // A closed or full channel refuses the number, but the progress is already in the entry,
        // so the next snapshot still shows it.
        if (closed_ || numbers_.size() >= kSlots) return false;
        numbers_.push_back(number);
        // Only the step from empty to one number wakes, so a burst causes one wake until take_all
        // empties the channel. The function is copied and called after the lock is released, so it
        // may itself call take_all without a deadlock.
        if (numbers_.size() == 1) wake = wake_;
    }
    if (wake) wake();
    return true;
}

std::vector<std::uint64_t> JobNotifications::take_all() {
    const std::lock_guard hold(lock_);
    std::vector<std::uint64_t> taken(numbers_.begin(), numbers_.end());
    numbers_.clear();
    return taken;
}

void JobNotifications::set_wake(std::function<void()> wake) {
    const std::lock_guard hold(lock_);
    wake_ = std::move(wake);
}

void JobNotifications::close() {
    const std::lock_guard hold(lock_);
    closed_ = true;
    wake_ = nullptr;
}

std::optional<DownloadOutcome> JobEntry::outcome() const {
    const std::lock_guard hold(lock_);
    return outcome_;
}

void JobEntry::set_outcome(DownloadOutcome outcome) {
    const std::lock_guard hold(lock_);
    outcome_ = std::move(outcome);
}

std::shared_ptr<JobEntry> JobList::register_job(std::string name) {
    const std::lock_guard hold(lock_);
    // Numbers rise and are not reused within a list, so a stored cancel function cannot hit a
    // later job.
    ++counter_;
    auto entry = std::make_shared<JobEntry>(std::move(name), counter_);
    entries_.push_back(entry);
    return entry;
}

std::vector<JobSnapshot> JobList::snapshot() const {
    const std::lock_guard hold(lock_);
    std::vector<JobSnapshot> copies;
    copies.reserve(entries_.size());
    for (const auto& entry : entries_) {
        copies.push_back({entry->name(), entry->number(), entry->progress(), entry->outcome()});
    }
    return copies;
}

void JobList::cancel(std::uint64_t number) {
    const std::lock_guard hold(lock_);
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [number](const auto& entry) { return entry->number() == number; });
    if (found != entries_.end()) (*found)->request_cancel();
}

void JobList::set_progress(JobEntry& entry, JobNotifications& notifications, float value) {
    // NaN would pass through std::clamp unchanged, so it is turned into 0 first.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    const float before = entry.swap_progress(clamped);
    // Compared with the value stored just before: 0.50 to 0.52 is sent, 0.500 to 0.504 is only
    // stored. A value of 1 is sent whatever the step.
    if (clamped >= 1.0f || std::fabs(clamped - before) >= 0.01f) (void)notifications.try_send(entry.number());
}

}  // namespace shell::ml
