/*
 * Calls sit in a map sorted by deadline under one mutex, and a thread started by the first `add`
 * sleeps until the front deadline or a wake-up from `add` or `stop`. Expired calls leave the map
 * before the callback gets them. Once `stop` has run, `add` refuses further calls.
 */
#include "call_watch.hpp"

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
        call->sequence = next_sequence_++;
        const Key key{call->deadline, call->sequence};
        calls_.emplace(key, std::move(call));
    }
    changed_.notify_one();
    return true;
}

void CallWatch::remove(const PendingCall& call) {
    const std::lock_guard lock(mutex_);
    calls_.erase(Key{call.deadline, call.sequence});
}

std::vector<std::shared_ptr<PendingCall>> CallWatch::in_flight() {
    const std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<PendingCall>> calls;
    calls.reserve(calls_.size());
    for (const auto& entry : calls_) calls.push_back(entry.second);
    return calls;
}

void CallWatch::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (calls_.empty()) {
            changed_.wait(lock);
            continue;
        }
        // Copied, since the entry may be removed while the wait has the lock released.
        const auto earliest = calls_.begin()->first.first;
        // An early wake-up starts over, because an added call may now be the earliest. `remove`
        // sends none, so a timeout can find nothing expired.
        if (changed_.wait_until(lock, earliest) != std::cv_status::timeout) continue;
        const auto now = std::chrono::steady_clock::now();
        std::vector<std::shared_ptr<PendingCall>> expired;
        while (!calls_.empty() && calls_.begin()->first.first <= now) {
            expired.push_back(std::move(calls_.extract(calls_.begin()).mapped()));
        }
        // The callback runs unlocked, so it can call `add` or `remove` without deadlock.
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
        // Moved out so that the join happens without the mutex, which `run` needs to finish.
        if (thread_) thread.emplace(std::move(*thread_));
        thread_.reset();
    }
    changed_.notify_all();
    if (thread) thread->join();
}

}  // namespace bridge
