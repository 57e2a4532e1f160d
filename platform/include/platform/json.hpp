#pragma once
// The JSON value tree shared by every reader and writer, with a parser that keeps
// everything as written: member order, repeated keys (as separate members), and the
// three number kinds (unsigned, negative and floating integers apart exactly as written).

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <tl/expected.hpp>

namespace platform::json {

// Objects keep insertion order; a parsed object may hold one key more than once.
using Value = nlohmann::ordered_json;

struct ParseLimits {
    // Arrays and objects nested deeper than this are refused ("recursion limit exceeded").
    std::size_t max_depth = 127;
};

struct ParseError {
    std::string message;   // the decoder's description, e.g. "trailing comma"
    std::size_t line = 0;  // 1-based
    std::size_t column = 0;
    // "{message} at line {line} column {column}"
    std::string display() const;
};

// Parses exactly one JSON value; white space (space, tab, line feed, carriage return)
// may surround it. Strings must be valid UTF-8.
tl::expected<Value, ParseError> parse(std::string_view text, const ParseLimits& limits = {});

// Compact text: no white space, members in order, numbers as `format_number` writes
// them, non-finite floats as null, strings with the usual escapes (non-ASCII unchanged).
std::string dump(const Value& value);
void dump_to(const Value& value, std::string& out);

using Member = Value::object_t::value_type;  // std::pair<const std::string, Value>

// The members of an object in order, repeated keys included; empty for other values.
inline std::span<const Member> members(const Value& v) {
    if (!v.is_object()) return {};
    const auto& m = v.get_ref<const Value::object_t&>();
    return {m.data(), m.size()};
}

// Appends `key: value` at the end of an object (a null value becomes an object first).
void push_member(Value& object, std::string key, Value value);

}  // namespace platform::json
