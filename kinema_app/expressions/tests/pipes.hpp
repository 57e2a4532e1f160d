#pragma once
// A pipe for the tests: bytes written to one end, read back whole from the other.

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace expressions::test {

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

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(write_, bytes.data(), bytes.size());
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    // Everything until the write end is closed.
    std::string read_all() {
        std::string out;
        char buf[65536];
        ssize_t n;
        while ((n = ::read(read_, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
        return out;
    }

private:
    int read_ = -1;
    int write_ = -1;
};

// "EXP1", the little-endian length and the text.
inline std::string frame(std::string_view text, std::string_view magic = "EXP1") {
    std::string out(magic);
    const auto n = static_cast<std::uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
    out += text;
    return out;
}

}  // namespace expressions::test
