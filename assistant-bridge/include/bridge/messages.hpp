#pragma once
// The messages of the bridge, one type per direction, as compact JSON in frames: the MCP
// mode's greeting and calls, and the editor's welcome, refusal and replies.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "bridge/frames.hpp"
#include "bridge/tool_result.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace bridge {

// From the MCP mode to the editor.
struct ClientMessage {
    struct Hello {
        std::uint32_t version = PROTOCOL_VERSION;
        std::string secret;
        std::string client;
        bool operator==(const Hello&) const = default;
    };
    struct Call {
        std::uint64_t id = 0;
        std::string tool;
        platform::json::Value args;  // null when the call gave none
        bool operator==(const Call&) const = default;
    };
    std::variant<Hello, Call> body;
    bool operator==(const ClientMessage&) const = default;
};

// From the editor to the MCP mode.
struct ServerMessage {
    struct Welcome {
        std::string app;
        std::string version;
        bool operator==(const Welcome&) const = default;
    };
    struct Refused {
        std::string message;
        bool operator==(const Refused&) const = default;
    };
    struct Reply {
        std::uint64_t id = 0;
        ToolResult result;
        bool operator==(const Reply&) const = default;
    };
    std::variant<Welcome, Refused, Reply> body;
    bool operator==(const ServerMessage&) const = default;
};

// Compact JSON, members in their fixed order with "type" first.
std::string encode_client_message(const ClientMessage& message);
std::string encode_server_message(const ServerMessage& message);

// One message from a frame's body, or the decoder's text (with " at line {} column {}"
// where it knows the place). White space may surround the JSON value; nothing else may
// follow it.
tl::expected<ClientMessage, std::string> decode_client_message(std::string_view body);
tl::expected<ServerMessage, std::string> decode_server_message(std::string_view body);

// Encodes and writes one message; one over its direction's limit is refused (TooLarge with
// its length) with nothing written.
FrameResult<void> send_client_message(int socket, const ClientMessage& message);
FrameResult<void> send_server_message(int socket, const ServerMessage& message);

// Reads one frame within the direction's limit and decodes it; a decoder's text becomes
// FrameError::Malformed.
FrameResult<ClientMessage> read_client_message(int socket, ReadDeadline deadline = std::nullopt);
FrameResult<ServerMessage> read_server_message(int socket, ReadDeadline deadline = std::nullopt);

}  // namespace bridge
