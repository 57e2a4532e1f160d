#pragma once
// Threads for blocking work: jobs run in the order they came, on at most `max_threads`
// threads made as they are needed; later jobs wait for a free thread.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/thread_start.hpp"

namespace bridge {

class BlockingPool {
public:
    explicit BlockingPool(std::size_t max_threads) : max_threads_(max_threads) {}
    // Stops: see `stop`.
    ~BlockingPool();
    BlockingPool(const BlockingPool&) = delete;
    BlockingPool& operator=(const BlockingPool&) = delete;

    // Whether the job will run: false once stopped, or when no thread could be made and
    // none is there to take it.
    [[nodiscard]] bool submit(std::function<void()> job);

    // Runs the jobs still waiting, then ends every thread and waits for them.
    void stop();

private:
    void serve();

    const std::size_t max_threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<platform::Thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace bridge
