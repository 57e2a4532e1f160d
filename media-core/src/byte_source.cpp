/*
 * Reads exact byte ranges from memory or from an open file: a call fills the whole span or returns
 * an error. The file variant may have written part of the span before it fails.
 */
#include "media-core/byte_source.hpp"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace media_core {

tl::expected<void, MediaError> MemorySource::read_exact(std::uint64_t offset, std::span<std::uint8_t> out) {
    // Subtracting after the first test avoids the overflow that `offset + out.size()` could have.
    if (offset > bytes_.size() || out.size() > bytes_.size() - offset)
        return tl::unexpected(MediaError::io(unexpected_end_of_file()));
    if (!out.empty()) std::memcpy(out.data(), bytes_.data() + offset, out.size());
    return {};
}

tl::expected<void, MediaError> FileSource::read_exact(std::uint64_t offset, std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        // Tested before each `pread`, so a stop takes effect between reads, not during one.
        if (stop_ && stop_->load(std::memory_order_relaxed)) return tl::unexpected(MediaError::cancelled());
        if (offset + done > std::uint64_t(INT64_MAX))
            return tl::unexpected(MediaError::io(std::make_error_code(std::errc::invalid_argument)));
        const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return tl::unexpected(MediaError::io(std::error_code(errno, std::generic_category())));
        }
        // Zero bytes means the end of the file; without this the loop would not finish.
        if (n == 0) return tl::unexpected(MediaError::io(unexpected_end_of_file()));
        done += std::size_t(n);
    }
    return {};
}

}  // namespace media_core
