/*
 * Holds one wait per id under a mutex: an id without an entry may be tried, a failure starts or
 * lengthens its wait, and a success erases it. Callers ask may_try first, then report the outcome
 * with failed or succeeded.
 */
#include "cutout/load_backoff.hpp"

#include <algorithm>

namespace cutout {

namespace {

constexpr LoadBackoff::Clock::duration kFirstDelay = std::chrono::seconds(1);
constexpr LoadBackoff::Clock::duration kLongestDelay = std::chrono::minutes(1);

}  // namespace

bool LoadBackoff::may_try(std::string_view id, Clock::time_point now) const {
    const std::lock_guard lock(mutex_);
    const auto found = waits_.find(id);
    return found == waits_.end() || now >= found->second.until;
}

void LoadBackoff::failed(std::string_view id, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    auto found = waits_.find(id);
    if (found == waits_.end()) found = waits_.emplace(std::string(id), Wait{}).first;
    Wait& wait = found->second;
    // Threads that failed together count once: only a try the wait let through lengthens it.
    if (now < wait.until) return;
    // A zero delay marks an id's first failure. Failures in a row wait 1, 2, 4, 8, 16, 32 and then
    // 60 seconds, since 64 is cut to the longest delay.
    wait.delay = wait.delay == Clock::duration{} ? kFirstDelay : std::min(wait.delay * 2, kLongestDelay);
    wait.until = now + wait.delay;
}

void LoadBackoff::succeeded(std::string_view id) {
    const std::lock_guard lock(mutex_);
    if (const auto found = waits_.find(id); found != waits_.end()) waits_.erase(found);
}

}  // namespace cutout
