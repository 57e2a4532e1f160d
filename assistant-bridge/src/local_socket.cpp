/*
 * Connects to Unix domain sockets by path and reads or sets a socket's receive time-out. Failures
 * come back as values that carry the system's own text.
 */
#include "bridge/local_socket.hpp"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "socket_address.hpp"

namespace bridge {

tl::expected<sockaddr_un, std::string> socket_address(const std::filesystem::path& path) {
    const std::string& text = path.native();
    if (text.size() > kMaxSocketPath) return tl::unexpected(std::string("path must be shorter than SUN_LEN"));
    // Zeroed as a whole, because the copy below brings no terminator: the zero after the path
    // comes from here.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, text.data(), text.size());
    return address;
}

std::string system_text(int error) { return std::system_category().message(error); }

tl::expected<int, ConnectError> connect_socket(const std::filesystem::path& path) {
    auto address = socket_address(path);
    // The error number is 0 because no system call has failed yet.
    if (!address) return tl::unexpected(ConnectError{0, std::move(address.error())});
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return tl::unexpected(ConnectError{errno, system_text(errno)});
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        if (errno == EINTR) continue;
        // Kept before `close`, which may overwrite `errno`. On success the descriptor passes to
        // the caller, who must close it.
        const int error = errno;
        ::close(fd);
        return tl::unexpected(ConnectError{error, system_text(error)});
    }
    return fd;
}

void set_receive_timeout(int fd, std::chrono::microseconds timeout) {
    // 2,500,000 microseconds become 2 s and 500,000 us. Zero means no time-out to the system, so a
    // caller whose time has run out must not pass it on.
    const timeval value{static_cast<time_t>(timeout.count() / 1'000'000),
                        static_cast<suseconds_t>(timeout.count() % 1'000'000)};
    (void)::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
}

std::chrono::microseconds receive_timeout(int fd) {
    timeval value{};
    socklen_t size = sizeof value;
    // A failure reads as zero, the same as a socket without a time-out.
    if (::getsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, &size) != 0) return {};
    return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
}

}  // namespace bridge
