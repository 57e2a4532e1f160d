#pragma once
// A decoded FFmpeg frame copied out as video planes: NV12 as it is, 8-bit 4:2:0 repacked
// into NV12, anything else scaled to packed BGRA by swscale. Plane buffers are reused.

#include "ffmpeg/handles.hpp"
#include "media-core/media_error.hpp"
#include "media-core/video_planes.hpp"
#include "platform/buffer_pool.hpp"
#include "spare_buffers.hpp"
#include "platform/expected.hpp"

namespace media_core::ffmpeg {

class FramePlanes {
public:
    // `matrix` is the track's matrix code, used when the frame is scaled to BGRA.
    tl::expected<VideoPlanes, MediaError> copy(const AVFrame& frame, bool full_range, std::uint8_t matrix);

private:
    tl::expected<VideoPlanes, MediaError> scale_to_bgra(const AVFrame& frame, bool full_range, std::uint8_t matrix);
    Scaler sws_;
    // Plane buffers of frames let go, for the next frames, on the shelf every open video shares.
    platform::BufferPool<std::uint8_t> bytes_{spare_plane_bytes()};
};

// Whether a frame's samples use the full code range.
bool frame_full_range(const AVFrame& frame);

}  // namespace media_core::ffmpeg
