/*
 * A detached thread wakes on a fixed tick and aborts the whole process once a job has run past its
 * limit. It shares one atomic with the code that runs jobs, job_stamp: zero means idle, anything
 * else is the job's start in milliseconds since the epoch, plus one. mark_job_start needs the same
 * epoch as start_watchdog, or the two times cannot be compared.
 */
#include "evalbox/watchdog.hpp"

#include <pthread.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>

namespace evalbox {
namespace {

void sleep_ms(unsigned ms) {
    timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // nanosleep leaves the remaining time in `left`, so a signal doesn't lengthen the sleep.
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

struct WatchdogArgs {
    Epoch epoch;
    std::uint64_t limit_ms;
};

void* watchdog_main(void* arg) {
    const WatchdogArgs args = *static_cast<WatchdogArgs*>(arg);
    delete static_cast<WatchdogArgs*>(arg);
    // Named from inside: naming another thread would open a file.
    pthread_setname_np(pthread_self(), "watchdog");
    watchdog_loop(args.epoch, args.limit_ms);
}

}  // namespace

Epoch monotonic_now() {
    timespec ts{};
    if (::clock_gettime(CLOCK_MONOTONIC, &ts) != 0) std::abort();
    return Epoch{ts.tv_sec, ts.tv_nsec};
}

std::optional<std::uint64_t> elapsed_ms(const Epoch& epoch) {
    Epoch now = monotonic_now();
    std::int64_t sec = now.sec - epoch.sec;
    std::int64_t nsec = now.nsec - epoch.nsec;
    // Borrows a second: from 1.9 s to 3.1 s gives 2 s and -800000000 ns, then 1 s and 200000000
    // ns, so 1200.
    if (nsec < 0) {
        nsec += 1000000000;
        sec -= 1;
    }
    if (sec < 0) return std::nullopt;
    return static_cast<std::uint64_t>(sec) * 1000 + static_cast<std::uint64_t>(nsec / 1000000);
}

void mark_job_start(const Epoch& loop_epoch) {
    // Without the 1, a job started in millisecond 0 would look idle.
    job_stamp.store(elapsed_ms(loop_epoch).value_or(0) + 1, std::memory_order_relaxed);
}

void mark_job_end() { job_stamp.store(0, std::memory_order_relaxed); }

void watchdog_loop(Epoch epoch, std::uint64_t limit_ms) {
    for (;;) {
        sleep_ms(kWatchdogTickMs);
        // The clock first: a stamp set after it can only be newer, never seen as overdue.
        auto now = elapsed_ms(epoch);
        std::uint64_t stamp = job_stamp.load(std::memory_order_relaxed);
        if (stamp == 0) continue;
        // With a limit of 500, a job started at 1000 has stamp 1001 and aborts from 1502 on.
        if (now && *now > stamp + limit_ms) std::abort();
    }
}

bool start_watchdog(Epoch epoch, std::uint64_t limit_ms) {
    auto* arg = new WatchdogArgs{epoch, limit_ms};
    pthread_attr_t attr;
    pthread_t thread;
    bool started = pthread_attr_init(&attr) == 0;
    if (started) {
        pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
        started = pthread_create(&thread, &attr, watchdog_main, arg) == 0;
        pthread_attr_destroy(&attr);
    }
    // Once started, the thread owns and frees `arg`.
    if (!started) delete arg;
    return started;
}

}  // namespace evalbox
