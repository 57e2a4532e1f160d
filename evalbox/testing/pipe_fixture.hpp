#pragma once
// Pipes for the tests and fuzz targets of both ends of the helper's conversation: frames
// built by hand, bytes fed to a stream reader, and a pipe whose written bytes can be read
// back whole.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

namespace evalbox::testing {

inline std::string header(std::uint32_t length, std::string_view magic = "EXP1") {
    std::string out(magic);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((length >> (8 * i)) & 0xFF);
    return out;
}

// "EXP1", the little-endian length and the payload.
inline std::string frame(std::string_view payload, std::string_view magic = "EXP1") {
    return header(static_cast<std::uint32_t>(payload.size()), magic) + std::string(payload);
}

// Writes all of `bytes` unless the pipe fails.
inline void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// A descriptor that reads `bytes` and then ends, or -1: a file in memory, so that any size
// fits without a writer thread.
inline int reading_of(std::string_view bytes) {
    const int fd = ::memfd_create("bytes", MFD_CLOEXEC);
    if (fd < 0) return -1;
    write_all(fd, bytes);
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything until the write end is closed.
inline std::string read_all(int fd) {
    std::string out;
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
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
            write_all(fd, bytes);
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

// A pipe with both ends held: bytes written to one end are read back from the other
// (from another thread, or after writing less than the pipe holds).
class Pipe {
public:
    Pipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) == 0) {
            read_ = fds[0];
            write_ = fds[1];
        }
    }
    ~Pipe() {
        close_read();
        close_write();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int read_end() const { return read_; }
    int write_end() const { return write_; }
    // Hands the read end over; the pipe no longer closes it.
    int take_read() {
        const int fd = read_;
        read_ = -1;
        return fd;
    }
    void close_read() {
        if (read_ >= 0) ::close(read_);
        read_ = -1;
    }
    void close_write() {
        if (write_ >= 0) ::close(write_);
        write_ = -1;
    }

    void write(std::string_view bytes) { write_all(write_, bytes); }
    std::string read_all() { return testing::read_all(read_); }

private:
    int read_ = -1;
    int write_ = -1;
};

}  // namespace evalbox::testing
