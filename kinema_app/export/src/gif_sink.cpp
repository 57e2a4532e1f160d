/*
 * Gathers encoded bytes in a buffer and writes them to the temporary file each time it is full. A
 * failed write stops the sink for good: later puts return false, and commit returns the failure
 * and leaves the target alone.
 */
#include "gif_sink.hpp"

#include <algorithm>
#include <utility>

namespace exports {

GifSink::GifSink(platform::AtomicFile file) : file_(std::move(file)) { buffer_.reserve(kGifSinkBuffer); }

bool GifSink::flush() noexcept {
    if (buffer_.empty()) return true;
    try {
        if (auto written = file_.write(buffer_); !written) {
            error_ = std::move(written.error());
            stopped_ = true;
            return false;
        }
    } catch (...) {
        // Nothing may be thrown out of a noexcept function. No error is stored here, so `commit`
        // falls back to its general text.
        stopped_ = true;
        return false;
    }
    buffer_.clear();
    return true;
}

bool GifSink::put(std::span<const std::uint8_t> bytes) noexcept {
    while (!stopped_ && !bytes.empty()) {
        const std::size_t take = std::min(kGifSinkBuffer - buffer_.size(), bytes.size());
        // Within the reserved capacity: the insert never allocates.
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.begin() + std::ptrdiff_t(take));
        bytes = bytes.subspan(take);
        if (buffer_.size() == kGifSinkBuffer && !flush()) return false;
    }
    return !stopped_;
}

platform::FileResult<void> GifSink::commit() && {
    // Writes the last, partly filled buffer; a failure shows in `stopped_`.
    if (!stopped_) flush();
    if (stopped_) {
        if (error_) return tl::unexpected(std::move(*error_));
        return tl::unexpected(platform::FileError::other("the GIF could not be written"));
    }
    return file_.commit();
}

}  // namespace exports
