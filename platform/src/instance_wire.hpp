#pragma once
// The pieces both ends of the single-instance socket share: its address, reading and
// writing against a deadline, the peer's user, the frame's head and the error values.

#include <sys/types.h>
#include <sys/un.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/single_instance.hpp"

namespace platform::detail {

using Deadline = std::chrono::steady_clock::time_point;

// An error of `kind`, with the description of the system's `error` when there is one.
inline tl::unexpected<InstanceError> failure(InstanceError::Kind kind, int error = 0) {
    return tl::make_unexpected(InstanceError{kind, error != 0 ? std::strerror(error) : std::string()});
}

// Waits until `fd` is ready for `events` (poll's flags); false once the deadline passed or
// the wait failed.
bool wait_ready(int fd, short events, Deadline deadline);

// Exactly `size` bytes; false on a timeout, an error or the peer's end before them.
bool read_exactly(int fd, void* data, std::size_t size, Deadline deadline);

// Every byte, without raising SIGPIPE; false on a timeout or an error.
bool send_all(int fd, const void* data, std::size_t size, Deadline deadline);

// The user the peer of a connected Unix socket runs as.
std::optional<uid_t> peer_user(int fd);

// An open descriptor of `file`, made with mode 0600 when missing, that holds the file's
// exclusive lock, tried until `deadline` while another descriptor holds it; -1 when it was
// not had, errno telling why.
int lock_file(const std::filesystem::path& file, Deadline deadline);

// The address of the socket file `socket`; `PathTooLong` when it does not fit.
InstanceResult<sockaddr_un> socket_address(const std::filesystem::path& socket);

// The frame's head: the magic and the payload's length, big-endian.
inline constexpr char kMagic[4] = {'K', 'I', 'R', '1'};
inline constexpr std::size_t kHeadSize = 8;
inline constexpr char kAccepted = 'K';

}  // namespace platform::detail
