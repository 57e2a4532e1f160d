/*
 * Turns one line of text into one of the four JSON-RPC message kinds and builds the lines that
 * answer them. Reading checks in a fixed order: the text parses, it is an object, its id is
 * usable, its version is 2.0, and only then is its kind decided. Both answer builders share one
 * envelope and one way of ending the line.
 */
#include "json_rpc.hpp"

#include <utility>

namespace bridge::rpc {
namespace {

namespace json = platform::json;

constexpr std::string_view kInvalidRequestText = "Invalid Request";

// The line end is all that separates messages, so the dumped text must hold no raw line break of
// its own.
std::string line_of(json::Value message) {
    std::string line = json::dump(message);
    line += '\n';
    return line;
}

json::Value answer_to(const json::Value& id) {
    json::Value answer = json::Value::object(3);
    answer["jsonrpc"] = "2.0";
    answer["id"] = id;
    return answer;
}

}  // namespace

Message read_message(std::string_view line) {
    auto parsed = json::parse(line);
    if (!parsed) return Invalid{nullptr, kParseError, "Parse error"};
    const json::Value& message = *parsed;
    if (!message.is_object()) return Invalid{nullptr, kInvalidRequest, kInvalidRequestText};
    const bool has_id = message.contains("id");
    json::Value id;
    if (has_id) {
        // An id of null or true is refused here and answered with a null id; later refusals echo
        // the id that was read.
        const json::Value& given = message["id"];
        if (!given.is_string() && !given.is_number_integer())
            return Invalid{nullptr, kInvalidRequest, kInvalidRequestText};
        id = given;
    }
    const json::Value& version = message["jsonrpc"];
    if (!version.is_string() || version.str() != "2.0")
        return Invalid{std::move(id), kInvalidRequest, kInvalidRequestText};
    if (message.contains("method")) {
        const json::Value& method = message["method"];
        if (!method.is_string()) return Invalid{std::move(id), kInvalidRequest, kInvalidRequestText};
        if (!has_id) return Notification{method.get<std::string>()};
        std::string name = method.get<std::string>();
        json::Value params;
        // Moved out through `*parsed`, since `message` is a const view of the same tree; nothing
        // reads the params there again.
        if (message.contains("params")) params = std::move((*parsed)["params"]);
        return Request{std::move(id), std::move(name), std::move(params)};
    }
    if (message.contains("result") || message.contains("error")) return Response{};
    return Invalid{std::move(id), kInvalidRequest, kInvalidRequestText};
}

std::string result_line(const json::Value& id, json::Value result) {
    json::Value answer = answer_to(id);
    answer["result"] = std::move(result);
    return line_of(std::move(answer));
}

std::string error_line(const json::Value& id, int code, std::string_view message) {
    json::Value error = json::Value::object(2);
    error["code"] = code;
    error["message"] = message;
    json::Value answer = answer_to(id);
    answer["error"] = std::move(error);
    return line_of(std::move(answer));
}

}  // namespace bridge::rpc
