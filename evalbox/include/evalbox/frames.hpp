#pragma once
// Requests and answers of the helper as whole frames on its standard streams.

#include <cstddef>
#include <string_view>

#include <tl/expected.hpp>

#include "evalbox/frame_stream.hpp"
#include "evalbox/request.hpp"
#include "evalbox/response.hpp"

namespace evalbox {

inline constexpr std::size_t kMaxRequestDepth = 127;

// One request frame, read whole and parsed; consumes nothing beyond it.
tl::expected<Request, FrameError> read_request(InputStream& in);

// The payload of a frame: exactly one JSON value, white space around it, nested at
// most 127 levels, fitting a request.
tl::expected<Request, FrameError> parse_request(std::string_view payload);

// The answer as one frame, flushed once and whole; nothing is written when its text
// would be longer than the frame limit.
tl::expected<void, FrameError> write_response_frame(OutputStream& out, const Response& response);

}  // namespace evalbox
