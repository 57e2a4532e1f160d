/*
 * Gathers small writes in a buffer and puts them into the file by position. The file holds the
 * first `flushed_` bytes and the buffer the `used_` bytes after them, and an overwrite may span
 * both. Nothing here flushes on destruction, so the caller must end with `flush`.
 */
#include "zip/file_output.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace document::zip {

namespace {

constexpr std::size_t kBufferSize = 65536;

}  // namespace

FileOutput::FileOutput(int fd) : fd_(fd), buffer_(kBufferSize) {}

ZipResult<void> FileOutput::append(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > buffer_.size() - used_) {
        if (auto flushed = flush(); !flushed) return flushed;
    }
    // The buffer is empty by now: any buffered bytes would have left too little room and been
    // flushed above. Writing at `flushed_` therefore keeps the order.
    if (bytes.size() >= buffer_.size()) {
        if (auto written = write_at(flushed_, bytes); !written) return written;
        flushed_ += bytes.size();
        return {};
    }
    std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
    return {};
}

ZipResult<std::span<std::uint8_t>> FileOutput::room() {
    // A full buffer is emptied first, so the span returned always has room.
    if (used_ == buffer_.size()) {
        if (auto flushed = flush(); !flushed) return tl::make_unexpected(flushed.error());
    }
    return std::span(buffer_).subspan(used_);
}

ZipResult<void> FileOutput::overwrite(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (offset < flushed_) {
        // Splits the bytes where file and buffer meet: with 65536 flushed, 10 bytes at 65530 put 6
        // in the file and 4 at the start of the buffer.
        const std::size_t in_file = std::size_t(std::min<std::uint64_t>(bytes.size(), flushed_ - offset));
        if (auto written = write_at(offset, bytes.first(in_file)); !written) return written;
        bytes = bytes.subspan(in_file);
        offset += in_file;
    }
    if (!bytes.empty()) std::memcpy(buffer_.data() + (offset - flushed_), bytes.data(), bytes.size());
    return {};
}

ZipResult<void> FileOutput::flush() {
    if (auto written = write_at(flushed_, std::span(buffer_).first(used_)); !written) return written;
    // The counts change only after the whole write succeeded, so a failed flush keeps its bytes
    // buffered.
    flushed_ += used_;
    used_ = 0;
    return {};
}

ZipResult<void> FileOutput::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) const {
    // pwrite may take only part of the bytes, so the rest is tried again from where it stopped.
    while (!bytes.empty()) {
        const ssize_t wrote = ::pwrite(fd_, bytes.data(), bytes.size(), off_t(offset));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return tl::make_unexpected(ZipError::system_error(errno));
        // A write that takes nothing sets no errno, so it is reported as a full disk rather than
        // repeated endlessly.
        if (wrote == 0) return tl::make_unexpected(ZipError::system_error(ENOSPC));
        bytes = bytes.subspan(std::size_t(wrote));
        offset += std::uint64_t(wrote);
    }
    return {};
}

}  // namespace document::zip
