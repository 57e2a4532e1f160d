#pragma once
// The pieces both ends of the single-instance socket share: its address, reading and
// writing against a deadline, the peer's user and the frame's head.

#include <sys/types.h>
#include <sys/un.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/single_instance.hpp"

namespace platform::detail {

using Deadline = std::chrono::steady_clock::time_point;

// Waits until `fd` is ready for `events` (poll's flags); false once the deadline passed or
// the wait failed.
bool wait_ready(int fd, short events, Deadline deadline);

// Exactly `size` bytes; false on a timeout, an error or the peer's end before them.
bool read_exactly(int fd, void* data, std::size_t size, Deadline deadline);

// Every byte, without raising SIGPIPE; false on a timeout or an error.
bool send_all(int fd, const void* data, std::size_t size, Deadline deadline);

// The user the peer of a connected Unix socket runs as.
std::optional<uid_t> peer_user(int fd);

// The address of the socket file `socket`; `PathTooLong` when it does not fit.
InstanceResult<sockaddr_un> socket_address(const std::filesystem::path& socket);

// The frame's head: the magic and the payload's length, big-endian.
inline constexpr char kMagic[4] = {'K', 'I', 'R', '1'};
inline constexpr std::size_t kHeadSize = 8;
inline constexpr char kAccepted = 'K';

}  // namespace platform::detail
