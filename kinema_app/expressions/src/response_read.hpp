#pragma once
// The answers of the helper as the editor reads them: one frame each, its JSON body
// parsed into a response.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tl/expected.hpp>

#include "evalbox/frame_stream.hpp"
#include "evalbox/records.hpp"

namespace expressions {

using evalbox::JobResult;

struct HelloResponse {
    std::uint32_t version = 0;
};
struct ResultsResponse {
    std::vector<JobResult> results;
};
struct FailedResponse {
    std::string message;
};

using Response = std::variant<HelloResponse, ResultsResponse, FailedResponse>;

// A frame body: one object told apart by "type" (anywhere among its keys), white space
// around it. The error is the JSON reader's text with its line and column where it has
// one.
tl::expected<Response, std::string> parse_response(std::string_view body);

// One frame, read whole and parsed; a body that is no response is the error "a bad
// expression message: {}".
tl::expected<Response, evalbox::FrameError> read_response_frame(evalbox::InputStream& in);

}  // namespace expressions
