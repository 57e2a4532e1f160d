#pragma once
// Writing a whole text to a descriptor; async-signal-safe.

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace shell {

// Writes all of `text`, retrying interrupted and short writes; false when a write fails.
inline bool write_fully(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace shell
