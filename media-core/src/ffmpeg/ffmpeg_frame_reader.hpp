#pragma once
// The frame reader of one video track, decoding with FFmpeg.

#include <memory>

#include "ffmpeg/format_input.hpp"
#include "media-core/frame_reader.hpp"
#include "media-core/media_file.hpp"
#include "media-core/media_limits.hpp"
#include "platform/expected.hpp"

namespace media_core::ffmpeg {

// The track's facts the frame source uses, after the colour defaults.
struct VideoInfo {
    std::uint32_t width = 0, height = 0;
    std::optional<FrameRate> frame_rate;
    std::uint8_t matrix = 0, primaries = 0, transfer = 0;
};

// The first enabled video track of the file (or its first video track) with its decoder
// open; `Unsupported` "the file has no picture the system can read" without one, and the
// frame-size limits checked.
tl::expected<std::unique_ptr<FrameReader>, MediaError> open_frame_reader(MediaFile file, const MediaLimits& limits);

}  // namespace media_core::ffmpeg
