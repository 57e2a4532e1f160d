#pragma once
// Unix-domain stream sockets named by a path.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/expected.hpp"

namespace bridge {

// The longest socket path the system can bind or connect to, in bytes.
inline constexpr std::size_t kMaxSocketPath = 107;

struct ConnectError {
    int error = 0;  // the errno value; 0 for a path too long to connect to
    std::string text;  // the system's text, or "path must be shorter than SUN_LEN"
};

// A close-on-exec socket connected to `path`; a socket that fails to connect is closed.
tl::expected<int, ConnectError> connect_socket(const std::filesystem::path& path);

// How long a read on `fd` waits before it fails; zero waits without end.
void set_receive_timeout(int fd, std::chrono::microseconds timeout);
std::chrono::microseconds receive_timeout(int fd);

}  // namespace bridge
