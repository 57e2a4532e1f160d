#pragma once
// The body of a helper's answer reader: a detached thread named "evalbox-reader" that
// reads frame after frame from the helper's standard output into the answer queue.

#include <memory>

#include "answer_queue.hpp"

namespace expressions {

// Reads answers from `fd` until the first failure has been handed over (the end of the
// stream included) or the consumer is gone; then closes `fd` and the queue.
void run_answer_reader(int fd, AnswerQueue& queue);

// Starts `run_answer_reader` on a detached thread that owns `fd` from then on. False when
// no thread could be started; `fd` then stays the caller's.
bool start_answer_reader(int fd, std::shared_ptr<AnswerQueue> queue);

}  // namespace expressions
