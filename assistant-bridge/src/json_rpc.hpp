#pragma once
// JSON-RPC 2.0 messages, one per line: what a line holds, and the lines of answers.

#include <string>
#include <string_view>
#include <variant>

#include "platform/json.hpp"

namespace bridge::rpc {

inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;

struct Request {
    platform::json::Value id;  // a string or an integer, echoed as received
    std::string method;
    platform::json::Value params;  // null when absent
};

struct Notification {
    std::string method;
};

// An answer from the client; the server sends no requests, so it is ignored.
struct Response {};

// A line that is no message: the error to answer, with the request's id when it had a
// usable one, else null.
struct Invalid {
    platform::json::Value id;
    int code = kInvalidRequest;
    std::string_view message;
};

using Message = std::variant<Request, Notification, Response, Invalid>;

// One line, without its line end. A batch (an array) is refused.
Message read_message(std::string_view line);

// The answer's line, its line end included.
std::string result_line(const platform::json::Value& id, platform::json::Value result);
std::string error_line(const platform::json::Value& id, int code, std::string_view message);

}  // namespace bridge::rpc
