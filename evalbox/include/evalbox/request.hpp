#pragma once
// A request to the helper, as read from one frame's JSON.

#include <cstdint>
#include <variant>
#include <vector>

#include "evalbox/records.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace evalbox {

struct Hello {
    std::uint32_t version = 0;
};
struct Evaluate {
    std::vector<Job> jobs;
};
struct Shutdown {};

using Request = std::variant<Hello, Evaluate, Shutdown>;

// The whole request or the reader's description of the first fault; every animated
// parameter is read and converted by the animated values' own rules on the way.
platform::json::Read<Request> read_request_value(const platform::json::Value& v);

}  // namespace evalbox
