/*
 * Serves single frames of a video file by time, keeping the last decoded frame so that nearby
 * requests need no seek. A request takes the lock, is answered from the cached frame, or reads on
 * from it, or seeks first, and the result is then converted to a picture. The cache, the reader's
 * position and the float buffers are shared state under that one lock.
 */
#include "media-core/video_source.hpp"

#include <cmath>

#include <fmt/format.h>

#include "spare_buffers.hpp"

namespace media_core {

namespace {

// Requests this close after the cached frame read forward instead of seeking.
constexpr Rational kReadForwardWindow{3, 1};

}  // namespace

FileVideo::FileVideo(std::optional<double> duration, std::uint32_t width, std::uint32_t height,
                     std::unique_ptr<FrameReader> reader)
    : duration_(duration),
      size_(width == 0 ? 1 : width, height == 0 ? 1 : height),
      reader_(std::move(reader)),
      floats_(spare_frame_samples()) {}

std::string FileVideo::debug() const {
    return fmt::format("FileVideo {{ size: ({}, {}) }}", size_.first, size_.second);
}

std::optional<FramePicture> FileVideo::frame_at(double t) {
    // The range is half-open: with a duration of 10, a request at 10 gives nothing. Without a
    // duration only the end of the stream limits it.
    if (!std::isfinite(t) || t < 0 || (duration_ && t >= *duration_)) return std::nullopt;
    std::lock_guard guard(lock_);
    try {
        const auto frame = frame_at_locked(seconds_to_rational(t));
        if (!frame) return std::nullopt;
        auto picture = video_frame_to_picture(frame->planes, frame->color_code(), floats_);
        if (!picture) return std::nullopt;
        return std::move(*picture);
    } catch (...) {
        // A request that failed half-way (out of memory) leaves no trusted state behind:
        // the next one seeks afresh instead of the layer staying empty for good.
        cached_.reset();
        positioned_ = false;
        return std::nullopt;
    }
}

std::optional<DecodedFrame> FileVideo::frame_at_locked(const Rational& t) {
    if (cached_ && frame_covers(*cached_, t)) return cached_;
    // With a cached frame at 10 s, 12.5 s reads on, while 13 s and 9 s seek.
    const bool forward = positioned_ && cached_ && cached_->start <= t && t - cached_->start < kReadForwardWindow;
    if (!forward) {
        if (!reader_->seek(t)) return std::nullopt;
        // Dropped only after the seek, so the end-of-stream case below can't hold a frame from the
        // old position.
        cached_.reset();
        positioned_ = true;
    }
    return read_forward(t);
}

std::optional<DecodedFrame> FileVideo::read_forward(const Rational& t) {
    for (;;) {
        auto next = reader_->next_frame();
        // An outer empty result is a failed read, an inner one the end of the stream.
        if (!next) return std::nullopt;
        if (!*next) {
            positioned_ = false;
            if (!cached_) return std::nullopt;
            const Rational step = reader_->frame_duration();
            // The last frame is held for the longer of its own duration and the reader's step: at
            // 9.96 s with duration 0 and step 1/25 it answers up to 10 s.
            const Rational length = cached_->duration > step ? cached_->duration : step;
            if (t < cached_->start + length) return cached_;
            return std::nullopt;
        }
        DecodedFrame& frame = **next;
        // In a gap between frames, the first frame after it is taken. This must be worked out
        // before the move empties the frame.
        const bool done = frame_covers(frame, t) || frame.start > t;
        cached_ = std::move(frame);
        if (done) return cached_;
    }
}

}  // namespace media_core
