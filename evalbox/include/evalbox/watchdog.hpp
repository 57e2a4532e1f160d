#pragma once
// The watchdog: a thread that ends the process when one job has been evaluated for
// more than 10 s. The main thread stamps each job's start; reading requests, writing
// answers and waiting are never watched.

#include <atomic>
#include <cstdint>
#include <optional>

namespace evalbox {

// 0 while no job runs; else the running job's start in whole milliseconds since the
// loop epoch, plus 1.
inline constinit std::atomic<std::uint64_t> job_stamp{0};

inline constexpr std::uint64_t kJobLimitMs = 10000;
inline constexpr unsigned kWatchdogTickMs = 200;

// An instant of the monotonic clock.
struct Epoch {
    std::int64_t sec = 0;
    std::int64_t nsec = 0;
};

// The monotonic clock now; a clock that cannot be read aborts the process.
Epoch monotonic_now();
// Whole milliseconds from `epoch` to now; none when the clock reads earlier.
std::optional<std::uint64_t> elapsed_ms(const Epoch& epoch);

void mark_job_start(const Epoch& loop_epoch);
void mark_job_end();

// Repeats forever: sleep a tick, and abort when a stamped job has run more than
// `limit_ms` past its stamp.
[[noreturn]] void watchdog_loop(Epoch epoch, std::uint64_t limit_ms);

// Starts the detached thread named "watchdog"; false when no thread could be made.
bool start_watchdog(Epoch epoch, std::uint64_t limit_ms = kJobLimitMs);

}  // namespace evalbox
