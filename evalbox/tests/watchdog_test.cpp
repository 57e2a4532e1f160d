#include "evalbox/watchdog.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace evalbox;

namespace {

using std::chrono::milliseconds;

// A watchdog with a short limit in a child process whose job waits rather than computes,
// so that only the watchdog decides how it ends.
TEST(Watchdog, EndsTheProcessOnlyWhenAJobOutlivesItsLimit) {
    constexpr std::uint64_t kLimitMs = 500;
    struct Row {
        const char* label;
        int job_ms;  // how long the job runs; -1: no job is stamped
        int after_ms;  // how long the process goes on after the job
        bool aborts;
    } rows[] = {
        {"a job past the limit", 3000, 0, true},
        {"a job within the limit", 300, 1000, false},
        {"no job", -1, 1000, false},
    };
    for (const auto& row : rows) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const Epoch epoch = monotonic_now();
            if (!start_watchdog(epoch, kLimitMs)) ::_exit(2);
            if (row.job_ms >= 0) {
                mark_job_start(epoch);
                std::this_thread::sleep_for(milliseconds(row.job_ms));
                mark_job_end();
            }
            std::this_thread::sleep_for(milliseconds(row.after_ms));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid) << row.label;
        const auto took = std::chrono::steady_clock::now() - start;
        if (row.aborts) {
            ASSERT_TRUE(WIFSIGNALED(status)) << row.label;
            EXPECT_EQ(WTERMSIG(status), SIGABRT) << row.label;
            // At the first tick past the limit.
            EXPECT_GE(took, milliseconds(kLimitMs)) << row.label;
            EXPECT_LT(took, milliseconds(kLimitMs + kWatchdogTickMs + 600)) << row.label;
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << row.label;
            EXPECT_EQ(WEXITSTATUS(status), 0) << row.label;
        }
    }
}

}  // namespace
