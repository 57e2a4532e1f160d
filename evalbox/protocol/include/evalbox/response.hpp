#pragma once
// The answers of the helper: their records, their exact JSON text, and the reading of
// one frame's body and of the value lists they carry.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "evalbox/records.hpp"
#include "platform/expected.hpp"
#include "platform/json_read.hpp"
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

// What a null among an entry's numbers means to `read_value_list`.
enum class NullInEntry {
    Absent,  // the entry is absent, as a null in its place is
    Refused,  // the list fails to read, as at any other value that is not a number
};

// The array that `write_value_list` writes: per entry null, or a list of numbers read as
// f64. Anything else fails with the JSON reader's text.
platform::json::Read<ValueList> read_value_list(const platform::json::Value& v, NullInEntry nulls,
                                                const platform::json::ReadStyle& style);

// `read_value_list` as a field reader for `platform::json::into`.
template <NullInEntry Nulls>
platform::json::Read<ValueList> value_list(const platform::json::Value& v, const platform::json::ReadStyle& style) {
    return read_value_list(v, Nulls, style);
}

// A frame body: one object told apart by "type" (anywhere among its keys), white space
// around it. A null among an entry's numbers makes the entry absent, as a null in its
// place does. A body of more than `max_values` JSON values (keys counted) is refused while
// it is parsed. The error is the JSON reader's text with its line and column where it has
// one.
tl::expected<Response, std::string> parse_response(std::string_view body,
                                                   std::size_t max_values = std::numeric_limits<std::size_t>::max());

}  // namespace evalbox
