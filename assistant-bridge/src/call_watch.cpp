#include "call_watch.hpp"

#include <algorithm>
#include <utility>

namespace bridge {

CallWatch::~CallWatch() { stop(); }

bool CallWatch::add(std::shared_ptr<PendingCall> call) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return false;
        if (!thread_) {
            auto started = platform::start_thread({"mcp-deadlines", 0, true}, [this] { run(); });
            if (!started) return false;
            thread_.emplace(std::move(*started));
        }
        calls_.push_back(std::move(call));
    }
    changed_.notify_one();
    return true;
}

void CallWatch::remove(const PendingCall& call) {
    const std::lock_guard lock(mutex_);
    std::erase_if(calls_, [&](const auto& c) { return c.get() == &call; });
}

std::vector<std::shared_ptr<PendingCall>> CallWatch::in_flight() {
    const std::lock_guard lock(mutex_);
    return calls_;
}

void CallWatch::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (calls_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const auto earliest = std::min_element(calls_.begin(), calls_.end(),
                                               [](const auto& a, const auto& b) { return a->deadline < b->deadline; })
                                  ->get()
                                  ->deadline;
        if (changed_.wait_until(lock, earliest) != std::cv_status::timeout) continue;
        const auto now = std::chrono::steady_clock::now();
        std::vector<std::shared_ptr<PendingCall>> expired;
        std::erase_if(calls_, [&](auto& c) {
            if (c->deadline > now) return false;
            expired.push_back(std::move(c));
            return true;
        });
        lock.unlock();
        for (const auto& call : expired) on_expired_(*call);
        lock.lock();
    }
}

void CallWatch::stop() {
    std::optional<platform::Thread> thread;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        if (thread_) thread.emplace(std::move(*thread_));
        thread_.reset();
    }
    changed_.notify_all();
    if (thread) thread->join();
}

}  // namespace bridge
