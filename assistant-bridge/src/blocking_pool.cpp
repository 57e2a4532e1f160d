/*
 * Runs queued jobs on threads started only when the waiting ones cannot cover the queue; one mutex
 * guards the queue, the thread list and the idle count.
 */
#include "blocking_pool.hpp"

#include <utility>

namespace bridge {

BlockingPool::~BlockingPool() { stop(); }

bool BlockingPool::submit(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    if (stopping_) return false;
    jobs_.push_back(std::move(job));
    // A woken thread counts as idle until it takes its job, hence the comparison with the queue:
    // with one idle thread, a second quick job gives 2 > 1 and starts another.
    if (idle_ >= jobs_.size() || threads_.size() >= max_threads_) {
        wake_.notify_one();
        return true;
    }
    auto started = platform::start_thread({"mcp-call", 0, true}, [this] { serve(); });
    if (started) {
        threads_.push_back(std::move(*started));
        return true;
    }
    if (!threads_.empty()) return true;
    jobs_.pop_back();
    return false;
}

void BlockingPool::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        // Empty here means stopping, so waiting jobs run first.
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
    }
}

void BlockingPool::stop() {
    std::vector<platform::Thread> threads;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        threads = std::move(threads_);
        threads_.clear();
    }
    wake_.notify_all();
    for (platform::Thread& thread : threads) thread.join();
}

}  // namespace bridge
