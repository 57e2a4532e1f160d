#pragma once
// Two connected stream sockets for the frame tests, closed on destruction, with helpers to
// put raw bytes on one end and see what arrived at the other.

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace bridge::testing {

struct SocketPair {
    int ours = -1;
    int theirs = -1;

    SocketPair() {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) {
            ours = fds[0];
            theirs = fds[1];
        }
    }
    ~SocketPair() {
        close_ours();
        close_theirs();
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    void close_ours() {
        if (ours >= 0) ::close(ours);
        ours = -1;
    }
    void close_theirs() {
        if (theirs >= 0) ::close(theirs);
        theirs = -1;
    }
};

// Puts bytes on a socket as they stand (small amounts: the socket's buffer holds them).
inline void put(int socket, std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0 && errno != EINTR) return;
        if (n > 0) sent += static_cast<std::size_t>(n);
    }
}

// Every byte waiting on a socket now, without blocking.
inline std::string pending(int socket) {
    std::string out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0) return out;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

// The 4-byte big-endian header of a body of `n` bytes.
inline std::string header(std::uint32_t n) {
    return {static_cast<char>(n >> 24), static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 8) & 0xFF),
            static_cast<char>(n & 0xFF)};
}

}  // namespace bridge::testing
