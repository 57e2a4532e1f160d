#include "line_io.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace bridge {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Whether the failed call may be tried again: interrupted, or a descriptor in non-blocking
// mode (a standard stream shared with one that set it) that is ready now.
bool may_retry(int fd, short events) {
    if (errno == EINTR) return true;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd ready{fd, events, 0};
    for (;;) {
        const int got = ::poll(&ready, 1, -1);
        if (got > 0) return true;
        if (got < 0 && errno != EINTR) return false;
    }
}

}  // namespace

bool LineReader::fill() {
    if (start_ > 0) {
        buffer_.erase(0, start_);
        scanned_ -= start_;
        start_ = 0;
    }
    if (!chunk_) chunk_ = std::make_unique_for_overwrite<char[]>(kChunk);
    for (;;) {
        const ssize_t got = ::read(fd_, chunk_.get(), kChunk);
        if (got < 0 && may_retry(fd_, POLLIN)) continue;
        if (got > 0) buffer_.append(chunk_.get(), static_cast<std::size_t>(got));
        return got > 0;
    }
}

std::optional<LineReader::Next> LineReader::take(std::size_t end) {
    std::string_view text(buffer_.data() + start_, end - start_);
    start_ = std::min(end + 1, buffer_.size());
    scanned_ = start_;
    if (std::exchange(skipping_, false)) return TooLong{};
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.size() > max_line_) return TooLong{};
    if (text.empty()) return std::nullopt;
    return Line{std::string(text)};
}

LineReader::Next LineReader::next() {
    for (;;) {
        const std::size_t end = buffer_.find('\n', scanned_);
        if (end != std::string::npos) {
            if (auto line = take(end)) return std::move(*line);
            continue;
        }
        scanned_ = buffer_.size();
        if (buffer_.size() - start_ > max_line_ + 1) {
            // Drop what is held of the long line; the rest is skipped up to its end.
            buffer_.clear();
            start_ = scanned_ = 0;
            skipping_ = true;
        }
        if (fill()) continue;
        // The input ended: a last line may lack its line end.
        if (!skipping_ && start_ == buffer_.size()) return End{};
        if (auto line = take(buffer_.size())) return std::move(*line);
    }
}

void LineWriter::write(std::string_view line) {
    const std::lock_guard lock(mutex_);
    while (!broken_ && !line.empty()) {
        const ssize_t put = ::write(fd_, line.data(), line.size());
        if (put < 0 && may_retry(fd_, POLLOUT)) continue;
        if (put <= 0) {
            broken_ = true;
            return;
        }
        line.remove_prefix(static_cast<std::size_t>(put));
    }
}

}  // namespace bridge
