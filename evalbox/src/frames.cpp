/*
 * Moves requests and responses through the streams, one frame each: a frame's payload is parsed as
 * a request, and a response goes out as JSON text.
 */
#include "evalbox/frames.hpp"

#include <string>

namespace evalbox {

tl::expected<Request, FrameError> read_request(InputStream& in) {
    auto payload = read_frame(in);
    // A framing error is passed on before any parsing.
    if (!payload) return tl::unexpected(std::move(payload.error()));
    return parse_request(std::string_view(payload->data(), payload->size()));
}

tl::expected<void, FrameError> write_response_frame(OutputStream& out, const Response& response) {
    std::string text;
    text.reserve(128);
    append_response_json(response, text);
    return write_frame(out, text);
}

}  // namespace evalbox
