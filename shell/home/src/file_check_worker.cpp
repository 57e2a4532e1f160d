/*
 * Runs posted jobs one by one on a detached thread that shares ownership of the queue with the
 * worker. `post` queues under the mutex and starts the thread when none runs yet; the destructor
 * closes the queue and wakes the thread so that it can leave.
 */
#include "file_check_worker.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/job_thread.hpp"

namespace shell::home {

struct FileCheckWorker::Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool started = false;
    bool closed = false;

    // The thread's loop: one job at a time until the worker is gone.
    void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return closed || !jobs.empty(); });
                // Tested before the queue is looked at, so closing wins over waiting jobs.
                if (closed) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Run with the mutex released, so `post` and the destructor never wait for a slow job.
            job();
        }
    }
};

FileCheckWorker::~FileCheckWorker() {
    // A worker that was moved from, or never got a job, has no queue.
    if (!queue_) return;
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->closed = true;
        // Swapped out so that the waiting jobs are destroyed after the mutex is released, not
        // under it.
        dropped.swap(queue_->jobs);
    }
    queue_->wake.notify_one();
}

tl::expected<void, std::string> FileCheckWorker::post(std::function<void()> job) {
    if (!queue_) queue_ = std::make_shared<Queue>();
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->jobs.push_back(std::move(job));
        if (queue_->started) {
            queue_->wake.notify_one();
            return {};
        }
    }
    auto started = platform::start_detached_thread("file checks", [queue = queue_] { queue->run(); });
    const std::lock_guard lock(queue_->mutex);
    if (!started) {
        // `started` stays false here, so the next `post` tries to start the thread again.
        queue_->jobs.clear();
        return started;
    }
    queue_->started = true;
    return {};
}

}  // namespace shell::home
