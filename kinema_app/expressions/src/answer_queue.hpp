#pragma once
// The unbounded queue that carries one helper's answers from its reader thread to the
// client: one producer, one consumer, in the order read. Shared by both ends; either end
// may go away first.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include <tl/expected.hpp>

#include "evalbox/frame_stream.hpp"
#include "response_read.hpp"

namespace expressions {

// A response, or why reading the next one failed.
using Answer = tl::expected<Response, evalbox::FrameError>;

class AnswerQueue {
public:
    enum class Wait : std::uint8_t { Answered, TimedOut, Closed };

    // Hands an answer over; false when the consumer is gone (the answer is dropped).
    bool push(Answer answer);
    // No more answers will come.
    void close();
    // The consumer stops listening.
    void abandon();

    // The next answer within `limit`; Closed once the queue is empty and closed.
    Wait wait_for(std::chrono::steady_clock::duration limit, std::optional<Answer>& answer);

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Answer> answers_;
    bool closed_ = false;
    bool abandoned_ = false;
};

}  // namespace expressions
