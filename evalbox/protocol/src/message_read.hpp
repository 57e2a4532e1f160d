#pragma once
// What the readers of both messages share: a message's payload parsed and read.

#include <string>
#include <string_view>

#include <tl/expected.hpp>

#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace evalbox {

// Arrays and objects nest at most this deep in a message, the outermost one included.
inline constexpr std::size_t kMaxMessageDepth = 127;

// The payload as exactly one JSON value with white space around it, read by `read`; the
// error is the JSON reader's text, with its line and column where it has one.
template <class Message>
tl::expected<Message, std::string> parse_message(std::string_view payload,
                                                 platform::json::Read<Message> (*read)(const platform::json::Value&)) {
    auto value = platform::json::parse(payload, platform::json::ParseLimits{kMaxMessageDepth});
    if (!value) return tl::unexpected(value.error().display());
    auto message = read(*value);
    if (!message) return tl::unexpected(std::move(message.error().message));
    return std::move(*message);
}

}  // namespace evalbox
