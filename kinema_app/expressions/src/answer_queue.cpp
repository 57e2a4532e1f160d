/*
 * Passes one helper's answers from the reading thread to the waiting client, with all state under
 * one mutex. A bound announced by `expect` is only looked at by `begin_answer` and removed by
 * `push`, so bounds and answers pair up in order. The closed, abandoned and out-of-turn flags are
 * never cleared once set.
 */
#include "answer_queue.hpp"

#include <algorithm>

namespace expressions {

void AnswerQueue::expect(AnswerBound bound) {
    std::lock_guard lock(mutex_);
    due_.push_back(bound);
}

std::optional<AnswerBound> AnswerQueue::begin_answer() {
    {
        std::lock_guard lock(mutex_);
        if (abandoned_) return std::nullopt;
        if (!due_.empty()) return due_.front();
        out_of_turn_ = true;
    }
    ready_.notify_one();
    return std::nullopt;
}

bool AnswerQueue::push(Answer answer) {
    {
        std::lock_guard lock(mutex_);
        if (abandoned_) return false;
        // Only a successful answer uses up its bound; a failure is queued without touching the
        // list.
        if (answer && !due_.empty()) due_.pop_front();
        answers_.push_back(std::move(answer));
    }
    ready_.notify_one();
    return true;
}

void AnswerQueue::close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    ready_.notify_one();
}

void AnswerQueue::abandon() {
    std::lock_guard lock(mutex_);
    abandoned_ = true;
    answers_.clear();
}

AnswerQueue::Wait AnswerQueue::wait_for(std::chrono::steady_clock::duration limit, std::optional<Answer>& answer) {
    std::unique_lock lock(mutex_);
    const bool woken = ready_.wait_for(lock, limit, [&] { return !answers_.empty() || closed_ || out_of_turn_; });
    // Queued answers come before either end state, so those read before the end still reach the
    // client.
    if (!answers_.empty()) {
        answer.emplace(std::move(answers_.front()));
        answers_.pop_front();
        return Wait::Answered;
    }
    if (out_of_turn_) return Wait::OutOfTurn;
    return woken ? Wait::Closed : Wait::TimedOut;
}

bool AnswerQueue::out_of_turn() {
    std::lock_guard lock(mutex_);
    return out_of_turn_;
}

void AnswerQueue::keep_error_output(std::string_view bytes) {
    std::lock_guard lock(mutex_);
    // With 4000 bytes kept, a piece of 200 adds its first 96.
    const std::size_t room = kErrorOutputKept - std::min(kErrorOutputKept, error_output_.size());
    error_output_.append(bytes.substr(0, room));
}

std::string AnswerQueue::error_output(std::chrono::steady_clock::duration limit) {
    std::unique_lock lock(mutex_);
    ready_.wait_for(lock, limit, [&] { return closed_; });
    return error_output_;
}

}  // namespace expressions
