#include "bridge/frames.hpp"

#include <sys/socket.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "bridge/local_socket.hpp"
#include "platform/scope_guard.hpp"

namespace bridge {

namespace {

constexpr std::size_t kHeaderBytes = 4;
// How far room for a body may run ahead of the bytes that arrived.
constexpr std::size_t kReadAhead = 65'536;

FrameError system_error(int error) { return FrameError::io(std::system_category().message(error)); }

FrameError early_end() { return FrameError::io("unexpected end of file"); }

// Fills `size` bytes at `out` from the socket: the count read before the stream ended (less
// than `size` only then), or the failure.
FrameResult<std::size_t> read_fully(int socket, char* out, std::size_t size, const ReadDeadline& deadline) {
    std::size_t got = 0;
    while (got < size) {
        if (deadline) {
            const auto left =
                std::chrono::ceil<std::chrono::microseconds>(*deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return tl::unexpected(system_error(EAGAIN));
            set_receive_timeout(socket, left);
        }
        const ssize_t n = ::recv(socket, out + got, size - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            return tl::unexpected(system_error(errno));
        }
    }
    return got;
}

// The body, read in pieces of at most kReadAhead bytes and joined once all have arrived.
FrameResult<std::string> read_body(int socket, std::size_t size, const ReadDeadline& deadline) {
    std::vector<std::string> pieces;
    for (std::size_t got = 0; got < size;) {
        std::string piece(std::min(size - got, kReadAhead), '\0');
        auto read = read_fully(socket, piece.data(), piece.size(), deadline);
        if (!read) return tl::unexpected(std::move(read.error()));
        if (*read < piece.size()) return tl::unexpected(early_end());
        got += piece.size();
        pieces.push_back(std::move(piece));
    }
    if (pieces.size() == 1) return std::move(pieces.front());
    std::string whole;
    whole.reserve(size);
    for (const auto& piece : pieces) whole += piece;
    return whole;
}

}  // namespace

std::string FrameError::display() const {
    switch (kind) {
        case Kind::Closed: return "connection closed";
        case Kind::TooLarge: return "frame of " + std::to_string(length) + " bytes is over the limit";
        case Kind::Malformed: return "malformed frame: " + detail;
        case Kind::Io: break;
    }
    return detail;
}

FrameResult<void> write_frame(int socket, std::string_view body) {
    // The header cannot announce more.
    if (body.size() > 0xFFFF'FFFFu) return tl::unexpected(FrameError::too_large(body.size()));
    std::string buffer;
    buffer.reserve(kHeaderBytes + body.size());
    const auto n = static_cast<std::uint32_t>(body.size());
    for (int shift = 24; shift >= 0; shift -= 8) buffer += static_cast<char>((n >> shift) & 0xFF);
    buffer += body;

    std::size_t sent = 0;
    while (sent < buffer.size()) {
        // No SIGPIPE when the peer has gone: that is a failure to report, not a reason to die.
        const ssize_t r = ::send(socket, buffer.data() + sent, buffer.size() - sent, MSG_NOSIGNAL);
        if (r > 0) {
            sent += static_cast<std::size_t>(r);
        } else if (r == 0) {
            return tl::unexpected(FrameError::io("failed to write whole buffer"));
        } else if (errno != EINTR) {
            return tl::unexpected(system_error(errno));
        }
    }
    return {};
}

FrameResult<std::string> read_frame(int socket, std::uint32_t limit, ReadDeadline deadline) {
    // The deadline is kept through the socket's own time-out, which later reads must not meet.
    const auto own_timeout = deadline ? receive_timeout(socket) : std::chrono::microseconds{};
    platform::ScopeGuard restore([&] {
        if (deadline) set_receive_timeout(socket, own_timeout);
    });
    unsigned char header[kHeaderBytes];
    auto got = read_fully(socket, reinterpret_cast<char*>(header), kHeaderBytes, deadline);
    if (!got) return tl::unexpected(std::move(got.error()));
    if (*got == 0) return tl::unexpected(FrameError::closed());
    if (*got < kHeaderBytes) return tl::unexpected(early_end());

    const std::uint32_t n = (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                            (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
    if (n > limit) return tl::unexpected(FrameError::too_large(n));
    if (n == 0) return std::string();
    return read_body(socket, n, deadline);
}

}  // namespace bridge
