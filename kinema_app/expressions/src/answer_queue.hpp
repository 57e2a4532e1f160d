#pragma once
// The queue that carries one helper's answers from its reader thread to the client: one
// producer, one consumer, in the order read. It holds at most one answer per request
// the client announced, each no longer than the request allows; an answer beyond that
// is out of turn and ends the reading.
// Beside the answers it keeps the start of the helper's error output. Shared by both
// ends; either end may go away first.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "answer_checks.hpp"
#include "evalbox/frame_stream.hpp"
#include "evalbox/response.hpp"
#include "platform/expected.hpp"

namespace expressions {

// A response, or why reading the next one failed.
using Answer = tl::expected<evalbox::Response, evalbox::FrameError>;

class AnswerQueue {
public:
    enum class Wait : std::uint8_t { Answered, TimedOut, Closed, OutOfTurn };

    // How much of the helper's error output is kept; the rest is dropped.
    static constexpr std::size_t kErrorOutputKept = 4096;

    // The client is sending a request: one more answer is due, within `bound`.
    void expect(AnswerBound bound);
    // A frame of the next answer has begun: the bound it must keep, or none when reading
    // should stop: the consumer is gone, or no answer is due (the queue is then marked out
    // of turn).
    std::optional<AnswerBound> begin_answer();
    // Hands an answer over; false when the consumer is gone (the answer is dropped) and
    // reading should stop.
    bool push(Answer answer);
    // No more answers will come.
    void close();
    // The consumer stops listening.
    void abandon();

    // The next answer within `limit`; OutOfTurn once the helper answered unasked, Closed
    // once the queue is empty and closed.
    Wait wait_for(std::chrono::steady_clock::duration limit, std::optional<Answer>& answer);
    // Whether the helper already answered unasked.
    bool out_of_turn();

    // Keeps `bytes` of the helper's error output while fewer than the limit are kept.
    void keep_error_output(std::string_view bytes);
    // The start of the error output, once the reader is done or `limit` has passed.
    std::string error_output(std::chrono::steady_clock::duration limit);

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Answer> answers_;
    std::deque<AnswerBound> due_;  // the bound of each answer due
    bool out_of_turn_ = false;
    bool closed_ = false;
    bool abandoned_ = false;
    std::string error_output_;
};

}  // namespace expressions
