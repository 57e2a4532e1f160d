#include "evalbox/frames.hpp"

#include <string>

namespace evalbox {

tl::expected<Request, FrameError> parse_request(std::string_view payload) {
    auto value = platform::json::parse(payload, platform::json::ParseLimits{kMaxRequestDepth});
    if (!value) return tl::unexpected(FrameError::bad_message(value.error().display()));
    auto request = read_request_value(*value);
    if (!request) return tl::unexpected(FrameError::bad_message(request.error().message));
    return std::move(*request);
}

tl::expected<Request, FrameError> read_request(InputStream& in) {
    auto payload = read_frame(in);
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
