#pragma once
// Bytes fed to a stream reader through a real pipe, and a pipe whose written bytes can
// be collected.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

namespace evalbox::testing {

// "EXP1", the little-endian length and the payload.
inline std::string frame(std::string_view payload, std::string_view magic = "EXP1") {
    std::string out(magic);
    auto n = static_cast<std::uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
    out += payload;
    return out;
}

inline std::string header(std::uint32_t length, std::string_view magic = "EXP1") {
    std::string out(magic);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((length >> (8 * i)) & 0xFF);
    return out;
}

// A pipe whose read end holds `bytes` and then ends; written by a thread so that any
// size fits.
class FedPipe {
public:
    explicit FedPipe(std::string bytes) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        read_fd_ = fds[0];
        writer_ = std::thread([fd = fds[1], bytes = std::move(bytes)] {
            std::string_view rest = bytes;
            while (!rest.empty()) {
                ssize_t w = ::write(fd, rest.data(), rest.size());
                if (w <= 0) break;
                rest.remove_prefix(static_cast<std::size_t>(w));
            }
            ::close(fd);
        });
    }
    ~FedPipe() {
        if (read_fd_ >= 0) ::close(read_fd_);
        if (writer_.joinable()) writer_.join();
    }
    int fd() const { return read_fd_; }

private:
    int read_fd_ = -1;
    std::thread writer_;
};

// A pipe to write into; `collect` reads all that was written until the write end is
// closed (from another thread, or after writing less than the pipe holds).
class CollectPipe {
public:
    CollectPipe() {
        int fds[2];
        if (::pipe(fds) == 0) {
            read_fd_ = fds[0];
            write_fd_ = fds[1];
        }
    }
    ~CollectPipe() {
        close_write();
        if (read_fd_ >= 0) ::close(read_fd_);
    }
    int fd() const { return write_fd_; }
    void close_write() {
        if (write_fd_ >= 0) ::close(write_fd_);
        write_fd_ = -1;
    }
    std::string collect() {
        std::string out;
        char buf[65536];
        ssize_t n;
        while ((n = ::read(read_fd_, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
        return out;
    }

private:
    int read_fd_ = -1;
    int write_fd_ = -1;
};

}  // namespace evalbox::testing
