#include "answer_queue.hpp"

namespace expressions {

bool AnswerQueue::push(Answer answer) {
    {
        std::lock_guard lock(mutex_);
        if (abandoned_) return false;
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
    const bool woken = ready_.wait_for(lock, limit, [&] { return !answers_.empty() || closed_; });
    if (!answers_.empty()) {
        answer.emplace(std::move(answers_.front()));
        answers_.pop_front();
        return Wait::Answered;
    }
    return woken ? Wait::Closed : Wait::TimedOut;
}

}  // namespace expressions
