#pragma once
// The frames of a movie export: each frame the movie writer asks for is rendered through
// the export's render session at its exact time and handed over as 8-bit premultiplied
// BGRA. Calls are independent, so frames may be asked for in any order and again; one
// thread at a time asks, the export's job thread or the writer's own. The cancel test may
// read a flag that another thread sets.

#include <cstdint>
#include <functional>
#include <span>

#include "media-core/media_error.hpp"
#include "media-core/movie_writer.hpp"
#include "media-core/video_planes.hpp"
#include "platform/buffer_pool.hpp"
#include "platform/expected.hpp"
#include "render/render_session.hpp"

namespace exports {

// Frame n lies at start + n × rate_den / rate_num seconds, computed as a reduced fraction
// so that no error grows with n; a rate numerator of 0 puts every frame at
// start + 2^63 − 1 seconds.
double movie_frame_time(std::int64_t n, double start, std::uint32_t rate_num, std::uint32_t rate_den);

// RGBA bytes, straight alpha, to BGRA with the colour multiplied by alpha (rounded), in
// whole groups of four; opaque pixels are only reordered.
void premultiply_to_bgra(std::span<std::uint8_t> bytes);

struct MovieFrameState {
    render::RenderSession session;
    std::function<bool()> cancelled;  // true once the export has been cancelled
    std::uint32_t width = 0, height = 0;
    double start = 0;  // the time of frame 0, seconds
    std::uint32_t rate_num = 0, rate_den = 1;
    platform::BufferPool<std::uint8_t> frames{2};  // the bytes of frames the writer let go of
};

// Frame n, or `Invalid` with "cancelled", the render error's text, or "the picture data is
// shorter than its size".
tl::expected<media_core::VideoPlanes, media_core::MediaError> movie_frame_source(MovieFrameState& state,
                                                                                 std::int64_t n);

// The state as the movie writer's frame source.
class SessionFrameSource final : public media_core::MovieFrameSource {
public:
    explicit SessionFrameSource(MovieFrameState state) : state_(std::move(state)) {}
    tl::expected<media_core::VideoPlanes, media_core::MediaError> frame(std::uint64_t index) override;

private:
    MovieFrameState state_;
};

}  // namespace exports
