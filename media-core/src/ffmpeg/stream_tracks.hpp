#pragma once
// Track records from FFmpeg's view of a file's streams.

#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "media-core/probe_records.hpp"

namespace media_core::ffmpeg {

// Video streams (cover pictures left out) and sound streams, in the file's order.
std::vector<const AVStream*> streams_of_type(const AVFormatContext& input, AVMediaType type);

VideoTrackInfo read_video_track(const AVStream& stream);
AudioTrackInfo read_audio_track(const AVStream& stream);

// The file's duration, 0/1 when unknown.
Rational input_duration(const AVFormatContext& input);

// A stream time in seconds, reduced.
Rational stream_time(std::int64_t ts, AVRational time_base);

}  // namespace media_core::ffmpeg
