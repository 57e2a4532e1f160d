#include "frames_ahead.hpp"

#include <system_error>
#include <utility>

namespace media_core {

tl::expected<VideoPlanes, MediaError> FramesAhead::take(std::uint64_t index) {
    tl::expected<VideoPlanes, MediaError> frame = [&]() -> tl::expected<VideoPlanes, MediaError> {
        if (ahead_.valid()) {
            auto ready = ahead_.get();  // waited for even when it is another frame
            if (ahead_index_ == index) return ready;
        }
        return source_.frame(index);
    }();
    if (!frame || index + 1 >= count_) return frame;
    try {
        ahead_ = std::async(std::launch::async, [this, next = index + 1] { return source_.frame(next); });
        ahead_index_ = index + 1;
    } catch (const std::system_error&) {
        // No thread to spare: the next frame is made when it is taken.
    }
    return frame;
}

}  // namespace media_core
