#pragma once
// A movie's frames taken in order from a frame source, each one made while the one before
// it is encoded: after handing over frame i, frame i + 1 is asked on a thread of its own.
// The source is only ever called by one thread at a time.

#include <cstdint>
#include <future>

#include "media-core/movie_writer.hpp"

namespace media_core {

class FramesAhead {
public:
    // Frames 0 to count - 1 of `source`, which outlives this.
    FramesAhead(MovieFrameSource& source, std::uint64_t count) : source_(source), count_(count) {}
    FramesAhead(const FramesAhead&) = delete;
    FramesAhead& operator=(const FramesAhead&) = delete;
    // Waits for a frame still being made, which nothing takes.
    ~FramesAhead() = default;

    // Frame `index`; the frame asked ahead when it is that one, else asked now. No frame is
    // asked ahead after a failure or past the last.
    tl::expected<VideoPlanes, MediaError> take(std::uint64_t index);

private:
    MovieFrameSource& source_;
    std::uint64_t count_;
    std::uint64_t ahead_index_ = 0;
    std::future<tl::expected<VideoPlanes, MediaError>> ahead_;
};

}  // namespace media_core
