#pragma once
// The body of a helper's answer reader: a detached thread named "evalbox-reader" that
// reads frame after frame from the helper's standard output into the answer queue, and
// drains its error output meanwhile, so that the helper never blocks on either pipe.

#include <memory>

#include "answer_queue.hpp"
#include "helper_process.hpp"

namespace expressions {

// Reads answers from the output, each no longer and of no more values than its request
// allows (else it is a bad message), until the first failure has been handed over (the end
// of the stream included), the consumer is gone or an answer came out of turn; keeps the
// start of the error output in the queue; then closes both pipes and the queue.
void run_answer_reader(HelperPipes pipes, AnswerQueue& queue);

// Starts `run_answer_reader` on a detached thread that owns the pipes from then on.
// False when no thread could be started; the pipes then stay the caller's.
bool start_answer_reader(HelperPipes pipes, std::shared_ptr<AnswerQueue> queue);

}  // namespace expressions
