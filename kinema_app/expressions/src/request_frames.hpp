#pragma once
// The requests the editor writes to the helper, each as one frame of compact JSON.

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include <tl/expected.hpp>

#include "evalbox/frame_stream.hpp"
#include "expressions/job.hpp"

namespace expressions {

struct HelloRequest {
    std::uint32_t version = 1;
};
// The jobs are written where they stand.
struct EvaluateRequest {
    std::span<const Job* const> jobs;
};
struct ShutdownRequest {};

using Request = std::variant<HelloRequest, EvaluateRequest, ShutdownRequest>;

// {"type":"hello","version":1}, {"type":"evaluate","jobs":[...]} or {"type":"shutdown"}.
std::string request_json(const Request& request);

// The request's text as one frame, flushed; a text longer than the frame limit fails with
// "an expression message is too large" and writes nothing.
tl::expected<void, evalbox::FrameError> write_request_frame(evalbox::OutputStream& out, const Request& request);

}  // namespace expressions
