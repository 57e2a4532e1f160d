#pragma once
// The answers of the helper: their records, their exact JSON text, and the reading of
// one frame's body.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "evalbox/records.hpp"
#include "platform/expected.hpp"
#include "platform/json_writer.hpp"

namespace evalbox {

struct HelloAnswer {
    std::uint32_t version = kProtocolVersion;
};
struct Results {
    std::vector<JobResult> results;
};
// The helper never sends it; the editor reads it all the same and takes it for an answer
// out of turn, without showing its message.
struct Failed {
    std::string message;
};

using Response = std::variant<HelloAnswer, Results, Failed>;

// Compact JSON, members in their fixed order. An entry holding a component that is not
// finite is written as null as a whole.
void append_response_json(const Response& response, std::string& out);

// The entries as a JSON array: null for an absent one (or one holding a number that is
// not finite), else the list of its numbers.
void write_value_list(platform::json::Writer& w, const ValueList& values);

// A frame body: one object told apart by "type" (anywhere among its keys), white space
// around it. A null among an entry's numbers makes the entry absent, as a null in its
// place does. The error is the JSON reader's text with its line and column where it has
// one.
tl::expected<Response, std::string> parse_response(std::string_view body);

}  // namespace evalbox
