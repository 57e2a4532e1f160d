/*
 * Runs a one-slot handover between the taking thread and a worker. Asking fills the slot's request
 * and marks it busy; the worker makes the frame without the lock, stores a result or an exception,
 * and clears the mark; the next take waits for that. The asked index is used by the taking thread
 * alone, so takes must come from one thread.
 */
#include "frames_ahead.hpp"

#include <exception>
#include <system_error>
#include <utility>

namespace media_core {

FramesAhead::FramesAhead(MovieFrameSource& source, std::uint64_t count) : source_(source), count_(count) {
    if (count < 2) return;
    try {
        worker_ = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        // No thread to spare: every frame is made when it is taken.
    }
}

FramesAhead::~FramesAhead() {
    // No worker was started for fewer than two frames, or when the thread could not be made.
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void FramesAhead::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || wanted_; });
        if (stopping_) return;
        const std::uint64_t index = *wanted_;
        wanted_.reset();
        lock.unlock();
        std::optional<Result> made;
        std::exception_ptr thrown;
        try {
            made = source_.frame(index);
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // over to the taker.
            thrown = std::current_exception();
        }
        lock.lock();
        ahead_ = std::move(made);
        thrown_ = thrown;
        busy_ = false;
        changed_.notify_all();
    }
}

void FramesAhead::ask(std::uint64_t index) {
    {
        std::lock_guard lock(mutex_);
        wanted_ = index;
        ahead_index_ = index;
        // Set here and not by the worker: a take arriving before the worker wakes would otherwise
        // find nothing busy and read an empty result.
        busy_ = true;
    }
    changed_.notify_all();
}

FramesAhead::Result FramesAhead::wait_for_ahead() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    ahead_index_.reset();
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
    Result made = std::move(*ahead_);
    ahead_.reset();
    return made;
}

tl::expected<VideoPlanes, MediaError> FramesAhead::take(std::uint64_t index) {
    std::optional<Result> frame;
    if (ahead_index_) {
        const bool same = *ahead_index_ == index;
        Result made = wait_for_ahead();  // waited for even when it is another frame
        if (same) frame = std::move(made);
    }
    if (!frame) frame = source_.frame(index);
    // Asked only once the source is idle again. With a count of 3, taking 0 asks for 1, taking 1
    // asks for 2, and taking 2 asks for nothing.
    if (*frame && worker_.joinable() && index + 1 < count_) ask(index + 1);
    return std::move(*frame);
}

}  // namespace media_core
