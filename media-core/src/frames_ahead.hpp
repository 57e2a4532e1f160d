#pragma once
// A movie's frames taken in order from a frame source, each one made while the one before
// it is encoded: after handing over frame i, a thread of our own asks the source for frame
// i + 1. The source is only ever called by one thread at a time, and by one thread of ours
// for the whole run, so what it keeps per thread is made once.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "media-core/movie_writer.hpp"

namespace media_core {

class FramesAhead {
public:
    // Frames 0 to count - 1 of `source`, which outlives this. Without a thread to spare,
    // every frame is made when it is taken.
    FramesAhead(MovieFrameSource& source, std::uint64_t count);
    FramesAhead(const FramesAhead&) = delete;
    FramesAhead& operator=(const FramesAhead&) = delete;
    // Waits for a frame still being made, which nothing takes.
    ~FramesAhead();

    // Frame `index`: the frame asked ahead when it is that one, else asked now (after the
    // frame ahead is done). No frame is asked ahead after a failure or past the last. What
    // the source throws comes out of the take of that frame.
    tl::expected<VideoPlanes, MediaError> take(std::uint64_t index);

private:
    using Result = tl::expected<VideoPlanes, MediaError>;

    void work();
    void ask(std::uint64_t index);
    Result wait_for_ahead();

    MovieFrameSource& source_;
    std::uint64_t count_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::uint64_t> wanted_;  // the frame the worker is to make
    bool busy_ = false;  // a frame is asked or being made
    bool stopping_ = false;
    std::optional<std::uint64_t> ahead_index_;
    std::optional<Result> ahead_;
    std::exception_ptr thrown_;
    std::thread worker_;
};

}  // namespace media_core
