#pragma once
// The answers of the helper and their exact JSON text.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "evalbox/records.hpp"
#include "platform/json_writer.hpp"

namespace evalbox {

struct HelloAnswer {
    std::uint32_t version = 1;
};
struct Results {
    std::vector<JobResult> results;
};

using Response = std::variant<HelloAnswer, Results>;

// Compact JSON, members in their fixed order. An entry holding a component that is not
// finite is written as null as a whole.
void append_response_json(const Response& response, std::string& out);

// The entries as a JSON array: null for an absent one (or one holding a number that is
// not finite), else the list of its numbers.
void write_value_list(platform::json::Writer& w, const ValueList& values);

}  // namespace evalbox
