/*
 * Reads a tool call's JSON arguments into typed fields and words the refusals.
 * `check_argument_size` measures a whole argument value against the byte limit, the field helpers
 * find keys and report unknown, missing or repeated ones, and the `read_arg` overloads convert one
 * value each. Each failure is an `ArgsError`, whose `display` gives the sentence to show. An
 * overload writes its target only when the value has been accepted, so a refusal leaves the field
 * as it was.
 */
#include "ai/parse_tool_args.hpp"

#include <algorithm>

#include "platform/json_writer.hpp"
#include "platform/number_text.hpp"

namespace ai {

namespace {

using platform::json::Value;

// The detail carries no prefix here, since `display` puts "Invalid arguments: " in front of it.
ArgsError invalid(std::string detail) { return {ArgsError::Kind::InvalidArguments, std::move(detail)}; }

tl::unexpected<ArgsError> refused(std::string detail) { return tl::unexpected(invalid(std::move(detail))); }

std::string quoted(std::string_view text) { return "`" + std::string(text) + "`"; }

// What a value is, as the refusals tell it.
std::string found(const Value& value) {
    switch (value.type()) {
        case Value::Type::Null: return "unit value";
        case Value::Type::Boolean: return "boolean " + quoted(value.get<bool>() ? "true" : "false");
        case Value::Type::Signed: return "integer " + quoted(std::to_string(value.get<std::int64_t>()));
        case Value::Type::Unsigned: return "integer " + quoted(std::to_string(value.get<std::uint64_t>()));
        case Value::Type::Float:
            return "floating point " + quoted(platform::json_number_text(value.get<double>()).view());
        case Value::Type::String: return "string " + platform::json::dump(value);
        case Value::Type::Array: return "sequence";
        case Value::Type::Object: break;
    }
    return "map";
}

tl::unexpected<ArgsError> wrong_type(const Value& value, std::string_view wanted) {
    return refused("invalid type: " + found(value) + ", expected " + std::string(wanted));
}

// The length of a value's compact text, counted as the tree is walked and given up as
// soon as it passes the limit, so that a huge value is never written out. Only one
// scalar at a time is written, into a scratch buffer: a string no longer than the room
// left (its text is never shorter than its bytes).
class CompactLength {
public:
    // One object measures one value: the room only shrinks and is not given back, so a second
    // `add` would count on top of the first. As an example, `{"a":[1,2]}` takes 2 for the braces,
    // 3 for the key, 1 for the colon, 3 for the brackets and comma, and 1 for each number, 11 in
    // all.
    explicit CompactLength(std::size_t limit) : room_(limit) {}

    // False once the text would be longer than the limit.
    bool add(const Value& value) {
        switch (value.type()) {
            case Value::Type::String: return add_quoted(value.str());
            case Value::Type::Array: return add_items(value);
            case Value::Type::Object: return add_members(value);
            default: break;
        }
        // Null, booleans and numbers have short texts, so they are written first and measured
        // afterwards. Clearing the buffer keeps the last scalar out of the count.
        scratch_.clear();
        platform::json::dump_to(value, scratch_);
        return take(scratch_.size());
    }

private:
    std::size_t room_;
    std::string scratch_;

    bool take(std::size_t bytes) {
        // Compared before subtracting, as the unsigned room would wrap round otherwise. A text of
        // exactly the limit still fits.
        if (bytes > room_) return false;
        room_ -= bytes;
        return true;
    }

    bool add_quoted(std::string_view text) {
        // The 2 stands for the quotes. This cheap test comes first so that an oversized string is
        // never copied; escapes can still make the written text longer, which is why `take` counts
        // the real size afterwards.
        if (text.size() + 2 > room_) return false;
        scratch_.clear();
        platform::json::append_quoted(scratch_, text);
        return take(scratch_.size());
    }

    // The brackets and a comma between each two items.
    bool add_frame(std::size_t items) { return take(2 + (items > 0 ? items - 1 : 0)); }

    bool add_items(const Value& array) {
        // The frame is charged before any item is visited, so an array with more commas than room
        // is refused at once. `all_of` then stops at the first item that does not fit.
        if (!add_frame(array.size())) return false;
        return std::all_of(array.begin(), array.end(), [&](const Value& item) { return add(item); });
    }

    bool add_members(const Value& object) {
        const auto members = platform::json::members(object);
        if (!add_frame(members.size())) return false;
        return std::all_of(members.begin(), members.end(), [&](const platform::json::Member& member) {
            // The single byte is the colon. The chain must run in this order only in that a long
            // key ends the walk before its value is looked at.
            return add_quoted(member.first) && take(1) && add(member.second);
        });
    }
};

}  // namespace

std::string ArgsError::display() const {
    // `detail` is not read for this kind, so it may be left empty.
    if (kind == Kind::TooLarge) return "The arguments are larger than " + std::to_string(kMaxArgumentBytes) + " bytes.";
    return "Invalid arguments: " + detail;
}

ArgsResult check_argument_size(const Value& args) {
    if (!CompactLength(kMaxArgumentBytes).add(args)) return tl::unexpected(ArgsError{ArgsError::Kind::TooLarge, {}});
    return {};
}

// Returns `fields.size()` when no field has the key, so a caller must compare before indexing.
std::size_t field_index(std::span<const ArgField> fields, std::string_view key) {
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const ArgField& f) { return f.key == key; });
    return static_cast<std::size_t>(it - fields.begin());
}

ArgsError unknown_field(std::string_view key, std::span<const ArgField> fields) {
    std::string detail = "unknown field " + quoted(key);
    if (fields.empty()) return invalid(detail + ", there are no fields");
    // One field reads "expected `a`", two read "expected `a` or `b`", and three or more read
    // "expected one of `a`, `b`, `c`".
    detail += fields.size() > 2 ? ", expected one of " : ", expected ";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) detail += fields.size() > 2 ? ", " : " or ";
        detail += quoted(fields[i].key);
    }
    return invalid(std::move(detail));
}

ArgsError missing_field(std::string_view key) { return invalid("missing field " + quoted(key)); }
ArgsError duplicate_field(std::string_view key) { return invalid("duplicate field " + quoted(key)); }

ArgsResult read_arg(std::uint64_t& to, const Value& value) {
    // A negative integer has the right type but a value out of range, so it must be caught before
    // the type test, which would let it through. The value -5 gives "invalid value: integer `-5`,
    // expected u64".
    if (value.type() == Value::Type::Signed && value.get<std::int64_t>() < 0)
        return refused("invalid value: " + found(value) + ", expected u64");
    if (!value.is_number_integer()) return wrong_type(value, "u64");
    to = value.get<std::uint64_t>();
    return {};
}

ArgsResult read_arg(double& to, const Value& value) {
    // Integers are accepted too, so 3 is read as 3.0.
    if (!value.is_number()) return wrong_type(value, "f64");
    to = value.get<double>();
    return {};
}

ArgsResult read_arg(std::string& to, const Value& value) {
    if (!value.is_string()) return wrong_type(value, "a string");
    to = std::string(value.str());
    return {};
}

ArgsResult read_arg(bool& to, const Value& value) {
    if (!value.is_boolean()) return wrong_type(value, "a boolean");
    to = value.get<bool>();
    return {};
}

// The elements are read in order, so a badly typed one is told before a wrong length.
ArgsResult read_arg(ArgPair& to, const Value& value) {
    if (!value.is_array()) return wrong_type(value, "an array of length 2");
    const std::size_t count = value.size();
    double read[2] = {};
    // Reads at most two elements, which keeps `read` within bounds however long the array is.
    for (std::size_t i = 0; i < std::min<std::size_t>(count, 2); ++i)
        if (ArgsResult r = read_arg(read[i], value[i]); !r) return r;
    if (count < 2) return refused("invalid length " + std::to_string(count) + ", expected an array of length 2");
    if (count > 2) return refused("invalid length " + std::to_string(count) + ", expected fewer elements in array");
    // Assigned only after both numbers and the length have passed, so `to` never holds half a
    // pair.
    to = {read[0], read[1]};
    return {};
}

ArgsResult read_arg(Value& to, const Value& value) {
    to = value;
    return {};
}

}  // namespace ai
