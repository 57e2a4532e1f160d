#pragma once
// Requests and answers of the helper as whole frames on its standard streams.

#include "evalbox/frame_stream.hpp"
#include "evalbox/request.hpp"
#include "evalbox/response.hpp"
#include "platform/expected.hpp"

namespace evalbox {

// One request frame, read whole and parsed as `parse_request` does; consumes nothing
// beyond it.
tl::expected<Request, FrameError> read_request(InputStream& in);

// The answer as one frame, flushed once and whole; nothing is written when its text
// would be longer than the frame limit.
tl::expected<void, FrameError> write_response_frame(OutputStream& out, const Response& response);

}  // namespace evalbox
