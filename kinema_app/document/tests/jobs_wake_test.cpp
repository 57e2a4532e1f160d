// The wake-up that carries job ends to the main thread: marks from many threads at once
// all arrive, and a wake-up that was read leaves room for the next.

#include <algorithm>
#include <barrier>
#include <cstdint>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "jobs/job_wake.hpp"
#include "jobs_fake_host.hpp"

namespace document {
namespace {

using testing::JobsFakeHost;

TEST(JobWake, MarksFromManyThreadsAtOnceAllReachTheMainThread) {
    constexpr std::uint64_t kThreads = 8;
    constexpr std::uint64_t kMarksEach = 500;
    JobsFakeHost host;
    std::set<std::uint64_t> seen;
    const auto wake = std::make_shared<JobWake>(
        host.poster(), [&](const std::vector<std::uint64_t>& changed) { seen.insert(changed.begin(), changed.end()); });

    std::barrier start(kThreads);
    std::vector<std::thread> threads;
    for (std::uint64_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (std::uint64_t i = 0; i < kMarksEach; ++i) wake->mark(t * kMarksEach + i);
        });
    }
    // The main thread reads while the marks still come.
    const bool all_seen = host.run_posted_until([&] { return seen.size() == kThreads * kMarksEach; });
    for (std::thread& thread : threads) thread.join();
    ASSERT_TRUE(all_seen);

    wake->mark(7);  // already seen: a new mark of an old id wakes again
    seen.clear();
    ASSERT_TRUE(host.run_posted_until([&] { return seen.count(7) == 1; }));
}

}  // namespace
}  // namespace document
