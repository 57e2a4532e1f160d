#pragma once
// "EXP1" frames on the helper's standard streams: the magic, a 32-bit little-endian
// length of at most 0x2000000 and one JSON value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <tl/expected.hpp>

#include "evalbox/request.hpp"
#include "evalbox/response.hpp"

namespace evalbox {

inline constexpr std::uint32_t kMaxFrame = 0x2000000;
inline constexpr std::size_t kStreamBuffer = 8192;
inline constexpr std::size_t kMaxRequestDepth = 127;

class FrameError {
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

// Reads a file descriptor through a buffer; what the buffer fetched beyond one frame
// stays for the next read. Reads cut short by a signal are repeated.
class InputStream {
public:
    explicit InputStream(int fd) : fd_(fd) {}
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;

    // Exactly `n` bytes, or the stream's error (an early end included).
    tl::expected<void, std::string> read_exact(char* out, std::size_t n);

private:
    int fd_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    char buf_[kStreamBuffer];
};

// Writes a file descriptor through a buffer; parts larger than the buffer go straight
// through.
class OutputStream {
public:
    explicit OutputStream(int fd) : fd_(fd) {}
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    tl::expected<void, std::string> write(std::string_view bytes);
    tl::expected<void, std::string> flush();

private:
    tl::expected<void, std::string> write_through(std::string_view bytes);
    int fd_;
    std::size_t len_ = 0;
    char buf_[kStreamBuffer];
};

// One request frame, read whole and parsed; consumes nothing beyond it.
tl::expected<Request, FrameError> read_request(InputStream& in);

// The payload of a frame: exactly one JSON value, white space around it, nested at
// most 127 levels, fitting a request.
tl::expected<Request, FrameError> parse_request(std::string_view payload);

// The answer as one frame, flushed once and whole; nothing is written when its text
// would be longer than the frame limit.
tl::expected<void, FrameError> write_response_frame(OutputStream& out, const Response& response);

}  // namespace evalbox
