/*
 * Gathers marked job ids under a lock and hands them to the reader in one batch. The first mark
 * after a batch is taken posts a wake-up; later marks join the set it will read.
 */
#include "jobs/job_wake.hpp"

#include <algorithm>
#include <utility>

namespace document {

void JobWake::mark(std::uint64_t job_id) {
    bool post = false;
    {
        const std::lock_guard lock(mutex_);
        if (std::find(changed_.begin(), changed_.end(), job_id) == changed_.end()) changed_.push_back(job_id);
        post = !std::exchange(wake_posted_, true);
    }
    // Posted after the lock is released, since `deliver` takes the same lock. The weak pointer
    // lets a wake-up that outlives its `JobWake` do nothing.
    if (post) poster_([weak = weak_from_this()] {
        if (const auto wake = weak.lock()) wake->deliver();
    });
}

void JobWake::deliver() {
    std::vector<std::uint64_t> changed;
    {
        const std::lock_guard lock(mutex_);
        changed.swap(changed_);
        // Cleared under the same lock as the swap: a mark that comes after it finds false and
        // posts anew, so its id is not left behind.
        wake_posted_ = false;
    }
    if (read_) read_(changed);
}

}  // namespace document
