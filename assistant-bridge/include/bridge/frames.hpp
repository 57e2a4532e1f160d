#pragma once
// Frames on the bridge's stream socket: a 4-byte big-endian body length, then the body
// (one message as compact JSON). Every operation blocks and keeps no state between calls.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace bridge {

// The largest body of a frame carrying a client message (MCP mode to editor) and a server
// message (editor to MCP mode); a body of exactly the limit is allowed.
inline constexpr std::uint32_t MAX_CLIENT_FRAME = 262'144;
inline constexpr std::uint32_t MAX_SERVER_FRAME = 8'388'608;

inline constexpr std::uint32_t PROTOCOL_VERSION = 1;

struct [[nodiscard]] FrameError {
    enum class Kind : std::uint8_t { Closed, TooLarge, Malformed, Io };
    Kind kind = Kind::Io;
    std::uint64_t length = 0;  // TooLarge: the body's length
    std::string detail;  // Malformed: the decoder's text; Io: the system's text

    static FrameError closed() { return {Kind::Closed, 0, {}}; }
    static FrameError too_large(std::uint64_t length) { return {Kind::TooLarge, length, {}}; }
    static FrameError malformed(std::string text) { return {Kind::Malformed, 0, std::move(text)}; }
    static FrameError io(std::string text) { return {Kind::Io, 0, std::move(text)}; }

    // "connection closed", "frame of {} bytes is over the limit", "malformed frame: {}", or
    // the system's text.
    std::string display() const;
    bool operator==(const FrameError&) const = default;
};

template <class T>
using FrameResult = tl::expected<T, FrameError>;

// When a whole read must be done by; none to wait as the socket's own receive time-out says.
using ReadDeadline = std::optional<std::chrono::steady_clock::time_point>;

// Sends the header and the body as one buffer, until every byte is out. Bytes already sent
// stay sent when the socket fails.
FrameResult<void> write_frame(int socket, std::string_view body);

// Reads one frame whose body is at most `limit` bytes. A longer one is refused from its
// header, its body left unread. Room for the body grows with the bytes that arrive, never
// more than 65,536 bytes ahead of them. Past `deadline` the read fails as a time-out does,
// however the bytes trickle in; the socket's own time-out is as it was afterwards.
FrameResult<std::string> read_frame(int socket, std::uint32_t limit, ReadDeadline deadline = std::nullopt);

}  // namespace bridge
