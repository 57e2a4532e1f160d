#pragma once
// Which FFmpeg encoder writes each video codec of the settings.

#include <optional>
#include <string_view>

#include "media-core/export_preset.hpp"

namespace media_core::ffmpeg {

struct VideoEncoder {
    std::string_view name;  // "libx264", "prores_ks", ...
    std::string_view profile;  // the ProRes profile, or empty
};

// None for codecs no encoder of this build can write (HEVC with alpha).
std::optional<VideoEncoder> video_encoder(VideoCodec codec);

// Whether FFmpeg has the codec's encoder.
bool encoder_present(VideoCodec codec);

}  // namespace media_core::ffmpeg
