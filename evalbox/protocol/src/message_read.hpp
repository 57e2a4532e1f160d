#pragma once
// What the readers of both messages share: the reading style, the one reader of a
// message's tag, and a message's payload parsed and read.

#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace evalbox {

// Null is named "null"; a kind is named by its "type" string only, never by its index.
inline constexpr platform::json::ReadStyle kMessageStyle{
    .null_text = "null", .tuple = platform::json::ReadStyle::Tuple::SequenceOfF64, .variant_index_accepted = false};

// Arrays and objects nest at most this deep in a message, the outermost one included.
inline constexpr std::size_t kMaxMessageDepth = 127;

// The position in `names` of the message's kind: the string under "type", anywhere among
// an object's members, or the first element of an array. `message` names what a value
// of another type failed to be ("internally tagged enum Request").
inline platform::json::Read<std::size_t> read_message_tag(const platform::json::Value& v,
                                                          std::span<const std::string_view> names,
                                                          std::string_view message) {
    return platform::json::read_tag(v, names, message, kMessageStyle);
}

// The fields of the kind `Kind` that `read_message_tag` found, as the message `Message`.
template <class Message, class Kind>
platform::json::Read<Message> read_kind(const platform::json::Value& v,
                                        const platform::json::RecordShape<Kind>& shape) {
    auto kind = platform::json::read_tagged_whole(v, shape, kMessageStyle);
    if (!kind) return tl::unexpected(std::move(kind.error()));
    return Message(std::move(*kind));
}

// The payload as exactly one JSON value with white space around it, holding at most
// `max_values` values, read by `read`; the error is the JSON reader's text, with its line
// and column where it has one.
template <class Message>
tl::expected<Message, std::string> parse_message(std::string_view payload,
                                                 platform::json::Read<Message> (*read)(const platform::json::Value&),
                                                 std::size_t max_values = std::numeric_limits<std::size_t>::max()) {
    auto value = platform::json::parse(payload, {.max_depth = kMaxMessageDepth, .max_values = max_values});
    if (!value) return tl::unexpected(value.error().display());
    auto message = read(*value);
    if (!message) return tl::unexpected(std::move(message.error().message));
    return std::move(*message);
}

}  // namespace evalbox
