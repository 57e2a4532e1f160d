#pragma once
// "EXP1" frames on the helper's standard streams: the magic, a 32-bit little-endian
// length of at most 0x2000000 and one JSON text. Both ends of the conversation read and
// write frames through these streams.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expected.hpp"

namespace evalbox {

inline constexpr std::uint32_t kMaxFrame = 0x2000000;
inline constexpr std::size_t kStreamBuffer = 8192;

class [[nodiscard]] FrameError {
public:
    enum class Kind : std::uint8_t { Input, UnknownProtocol, TooLarge, BadMessage, Output };

    static FrameError input(std::string detail) { return {Kind::Input, std::move(detail)}; }
    static FrameError unknown_protocol() { return {Kind::UnknownProtocol, {}}; }
    static FrameError too_large() { return {Kind::TooLarge, {}}; }
    static FrameError bad_message(std::string detail) { return {Kind::BadMessage, std::move(detail)}; }
    static FrameError output(std::string detail) { return {Kind::Output, std::move(detail)}; }

    Kind kind() const { return kind_; }
    // The stream's own error, "the expression helper spoke an unknown protocol",
    // "an expression message is too large" or "a bad expression message: {}".
    std::string display() const;

private:
    FrameError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}
    Kind kind_;
    std::string detail_;
};

// The text of a system error number: "Broken pipe (os error 32)".
std::string os_error_text(int err);

// Reads a file descriptor through a buffer; what the buffer fetched beyond one frame
// stays for the next read. Reads cut short by a signal are repeated. A stream given a
// wait calls it before each read; it returns once the descriptor can be read.
class InputStream {
public:
    explicit InputStream(int fd, std::function<void()> wait = {}) : fd_(fd), wait_(std::move(wait)) {}
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;

    // Exactly `n` bytes, or the stream's error: "failed to fill whole buffer" for an end
    // before the last byte, else the system's error.
    tl::expected<void, std::string> read_exact(char* out, std::size_t n);

private:
    int fd_;
    std::function<void()> wait_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    char buf_[kStreamBuffer];
};

// Writes a file descriptor through a buffer; parts larger than the buffer go straight
// through. On a non-blocking descriptor a full pipe is waited for until the deadline;
// a write still short then fails and `timed_out` tells so.
class OutputStream {
public:
    explicit OutputStream(int fd) : fd_(fd) {}
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    tl::expected<void, std::string> write(std::string_view bytes);
    tl::expected<void, std::string> flush();

    void set_deadline(std::chrono::steady_clock::time_point deadline) { deadline_ = deadline; }
    bool timed_out() const { return timed_out_; }

private:
    tl::expected<void, std::string> write_through(std::string_view bytes);
    // Waits for room in the pipe until the deadline; false once it has passed.
    bool wait_for_room();
    int fd_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool timed_out_ = false;
    std::size_t len_ = 0;
    char buf_[kStreamBuffer];
};

// The body of the next frame, read whole into a buffer of exactly its length, allocated
// only once the announced length passed the limit. Consumes nothing beyond the frame.
tl::expected<std::vector<char>, FrameError> read_frame(InputStream& in);

// The announced length of the next frame's body, once its magic and the frame limit
// passed; nothing of the body is read.
tl::expected<std::uint32_t, FrameError> read_frame_header(InputStream& in);

// A body of `length` bytes. The buffer grows as the bytes arrive, so a length announced
// by a sender that then sends less commits no more memory than was sent.
tl::expected<std::vector<char>, FrameError> read_frame_body(InputStream& in, std::uint32_t length);

// One frame of `text`, flushed once and whole; nothing is written when the text is longer
// than the frame limit.
tl::expected<void, FrameError> write_frame(OutputStream& out, std::string_view text);

}  // namespace evalbox
