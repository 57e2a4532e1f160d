#pragma once
// The session tests' host for the export queue's tests, but what any thread posts to the
// main thread waits, under a lock, until the test runs it on its own thread.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "document/testing/fake_host.hpp"

namespace document::testing {

class JobsFakeHost final : public FakeHost {
public:
    // Runs what was posted, oldest first, until `done` holds; false when nothing was
    // posted for 10 seconds before it did.
    bool run_posted_until(const std::function<bool()>& done) {
        while (!done()) {
            std::function<void()> next;
            {
                std::unique_lock lock(queue_->mutex);
                if (!queue_->arrived.wait_for(lock, std::chrono::seconds(10), [&] { return !queue_->posted.empty(); })) {
                    return false;
                }
                next = std::move(queue_->posted.front());
                queue_->posted.pop_front();
            }
            next();
            ++ran_;
        }
        return true;
    }
    // How many posted functions ran.
    std::size_t ran() const { return ran_; }

    MainPoster poster() override {
        return [queue = queue_](std::function<void()> work) {
            {
                const std::lock_guard lock(queue->mutex);
                queue->posted.push_back(std::move(work));
            }
            queue->arrived.notify_all();
        };
    }

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable arrived;
        std::deque<std::function<void()>> posted;
    };
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    std::size_t ran_ = 0;
};

}  // namespace document::testing
