/*
 * Moves bytes between file descriptors and memory through fixed buffers, and cuts that byte flow
 * into length-prefixed frames. Reading a frame takes its header first, which settles magic and
 * length, and then the body; writing one puts header and text into the output buffer and ends with
 * a flush. Stream failures come up as plain text and are wrapped as input or output errors at the
 * frame level. Nothing is rewound after a failure, so a stream that failed inside a frame no
 * longer stands at a frame boundary.
 */
#include "evalbox/frame_stream.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace evalbox {
namespace {

constexpr char kMagic[4] = {'E', 'X', 'P', '1'};
// The most of a body read before any of it has arrived.
constexpr std::size_t kFirstBodyPiece = 65536;

// The cast through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
// higher bytes. Bytes 00 20 00 00 give 0x20 << 8 = 8192.
std::uint32_t little_endian(const char* p) {
    auto b = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

}  // namespace

std::string os_error_text(int err) {
    return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
}

std::string FrameError::display() const {
    switch (kind_) {
        case Kind::UnknownProtocol: return "the expression helper spoke an unknown protocol";
        case Kind::TooLarge: return "an expression message is too large";
        case Kind::BadMessage: return "a bad expression message: " + detail_;
        // Stream errors already carry their full text in `detail_`, so they get no prefix.
        case Kind::Input:
        case Kind::Output: break;
    }
    return detail_;
}

// The size test runs anew each turn: of 10000 bytes wanted with an empty buffer, a direct read
// that brings 4000 leaves 6000, which is below 8192 and so goes through the buffer. On an error
// the bytes already copied to `out` are consumed.
tl::expected<void, std::string> InputStream::read_exact(char* out, std::size_t n) {
    while (n != 0) {
        // Buffered bytes are older than anything still in the descriptor, so they must be used up
        // before the next read.
        if (pos_ == len_) {
            // A large read skips the buffer; a small one refills it.
            char* into = n >= kStreamBuffer ? out : buf_;
            // A direct read asks for no more than `n`, as there is no place to keep a surplus.
            std::size_t room = n >= kStreamBuffer ? n : kStreamBuffer;
            if (wait_) wait_();
            ssize_t got = ::read(fd_, into, room);
            if (got < 0) {
                if (errno == EINTR) continue;
                return tl::unexpected(os_error_text(errno));
            }
            if (got == 0) return tl::unexpected(std::string("failed to fill whole buffer"));
            if (into == out) {
                out += got;
                n -= static_cast<std::size_t>(got);
                continue;
            }
            pos_ = 0;
            len_ = static_cast<std::size_t>(got);
        }
        std::size_t take = std::min(n, len_ - pos_);
        std::memcpy(out, buf_ + pos_, take);
        pos_ += take;
        out += take;
        n -= take;
    }
    return {};
}

tl::expected<void, std::string> OutputStream::write_through(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = ::write(fd_, bytes.data(), bytes.size());
        if (put < 0) {
            // Kept at once, since the poll inside `wait_for_room` may overwrite errno before the
            // text is made.
            const int err = errno;
            if (err == EINTR) continue;
            // Without a deadline a full pipe is an error straight away.
            if ((err == EAGAIN || err == EWOULDBLOCK) && wait_for_room()) continue;
            return tl::unexpected(os_error_text(err));
        }
        if (put == 0) return tl::unexpected(std::string("failed to write whole buffer"));
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return {};
}

bool OutputStream::wait_for_room() {
    using namespace std::chrono;
    if (!deadline_) return false;
    for (;;) {
        // Rounded up, so that 0.3 ms left still polls for 1 ms instead of counting as passed.
        const auto left = ceil<milliseconds>(*deadline_ - steady_clock::now());
        if (left <= milliseconds::zero()) {
            timed_out_ = true;
            return false;
        }
        pollfd p{fd_, POLLOUT, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::min<milliseconds::rep>(left.count(), INT32_MAX)));
        // Also taken when poll reports an error on the descriptor; the repeated write then brings
        // out the actual error.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

tl::expected<void, std::string> OutputStream::write(std::string_view bytes) {
    // Flushing first keeps the byte order: older bytes leave before a large part bypasses the
    // buffer.
    if (bytes.size() > kStreamBuffer - len_) {
        if (auto r = flush(); !r) return r;
    }
    if (bytes.size() >= kStreamBuffer) return write_through(bytes);
    std::memcpy(buf_ + len_, bytes.data(), bytes.size());
    len_ += bytes.size();
    return {};
}

tl::expected<void, std::string> OutputStream::flush() {
    std::string_view pending(buf_, len_);
    // Emptied before the write, so bytes of a failed flush are dropped and not sent again by a
    // later one.
    len_ = 0;
    return write_through(pending);
}

tl::expected<std::uint32_t, FrameError> read_frame_header(InputStream& in) {
    char header[8];
    if (auto r = in.read_exact(header, sizeof header); !r) return tl::unexpected(FrameError::input(r.error()));
    // Tested before the length, which means nothing under another protocol.
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) return tl::unexpected(FrameError::unknown_protocol());
    std::uint32_t length = little_endian(header + 4);
    if (length > kMaxFrame) return tl::unexpected(FrameError::too_large());
    return length;
}

// Does not compare `length` with the frame limit; `read_frame_header` does that. A length of
// 200000 is read in steps of 65536, 65536 and 68928.
tl::expected<std::vector<char>, FrameError> read_frame_body(InputStream& in, std::uint32_t length) {
    std::vector<char> payload;
    while (payload.size() < length) {
        // Each step at most doubles what has arrived, starting from one small piece.
        const std::size_t step =
            std::min<std::size_t>(length - payload.size(), std::max(kFirstBodyPiece, payload.size()));
        const std::size_t at = payload.size();
        payload.resize(at + step);
        if (auto r = in.read_exact(payload.data() + at, step); !r) return tl::unexpected(FrameError::input(r.error()));
    }
    return payload;
}

tl::expected<std::vector<char>, FrameError> read_frame(InputStream& in) {
    auto length = read_frame_header(in);
    if (!length) return tl::unexpected(std::move(length.error()));
    std::vector<char> payload(*length);
    if (auto r = in.read_exact(payload.data(), *length); !r) return tl::unexpected(FrameError::input(r.error()));
    return payload;
}

tl::expected<void, FrameError> write_frame(OutputStream& out, std::string_view text) {
    // Must come before the cast, which would cut a longer size down to 32 bits.
    if (text.size() > kMaxFrame) return tl::unexpected(FrameError::too_large());
    const auto n = static_cast<std::uint32_t>(text.size());
    const char header[8] = {kMagic[0],
                            kMagic[1],
                            kMagic[2],
                            kMagic[3],
                            static_cast<char>(n & 0xFF),
                            static_cast<char>((n >> 8) & 0xFF),
                            static_cast<char>((n >> 16) & 0xFF),
                            static_cast<char>((n >> 24) & 0xFF)};
    auto written = out.write(std::string_view(header, sizeof header));
    // A short text joins the header in the buffer and both leave in one write; 9000 bytes do not
    // fit behind the header, so the header goes out first and the text follows directly.
    if (written) written = out.write(text);
    if (written) written = out.flush();
    if (!written) return tl::unexpected(FrameError::output(written.error()));
    return {};
}

}  // namespace evalbox
