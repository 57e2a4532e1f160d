#pragma once
// The requests of the editor to the helper: their records, the reading of one frame's
// payload, and their compact JSON text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "evalbox/frame_stream.hpp"
#include "evalbox/records.hpp"
#include "platform/expected.hpp"

namespace evalbox {

struct Hello {
    std::uint32_t version = kProtocolVersion;
};
struct Evaluate {
    std::vector<Job> jobs;
};
struct Shutdown {};

using Request = std::variant<Hello, Evaluate, Shutdown>;

// The payload of a frame: exactly one JSON value, white space around it, nested at
// most 127 levels, fitting a request; every animated parameter is read and converted by
// the animated values' own rules on the way. A fault is "a bad expression message: {}"
// with the reader's description.
tl::expected<Request, FrameError> parse_request(std::string_view payload);

// {"type":"hello","version":1}, {"type":"evaluate","jobs":[...]} or {"type":"shutdown"}.
std::string request_json(const Request& request);

// The evaluate request of `jobs`, each written where it stands: the text `request_json`
// gives an `Evaluate` holding the same jobs.
std::string evaluate_request_json(std::span<const Job* const> jobs);

}  // namespace evalbox
