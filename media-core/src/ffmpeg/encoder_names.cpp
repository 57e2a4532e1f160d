/*
 * Maps each video codec of the settings to an FFmpeg encoder name and profile, and asks FFmpeg
 * whether that encoder exists.
 */
#include "encoder_names.hpp"

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace media_core::ffmpeg {

std::optional<VideoEncoder> video_encoder(VideoCodec codec) {
    switch (codec) {
        case VideoCodec::H264: return VideoEncoder{"libx264", {}};
        case VideoCodec::Hevc: return VideoEncoder{"libx265", {}};
        case VideoCodec::ProRes422: return VideoEncoder{"prores_ks", "standard"};
        case VideoCodec::ProRes422Hq: return VideoEncoder{"prores_ks", "hq"};
        case VideoCodec::ProRes422Lt: return VideoEncoder{"prores_ks", "lt"};
        case VideoCodec::ProRes422Proxy: return VideoEncoder{"prores_ks", "proxy"};
        case VideoCodec::ProRes4444: return VideoEncoder{"prores_ks", "4444"};
        case VideoCodec::Jpeg: return VideoEncoder{"mjpeg", {}};
        // These two give no encoder, so encoder_present answers false for them without asking
        // FFmpeg.
        case VideoCodec::HevcWithAlpha:
        case VideoCodec::None: break;
    }
    return std::nullopt;
}

bool encoder_present(VideoCodec codec) {
    const auto encoder = video_encoder(codec);
    // The name is a string_view, which need not end in a zero byte, so it is copied into a string
    // for the C call.
    return encoder && avcodec_find_encoder_by_name(std::string(encoder->name).c_str()) != nullptr;
}

}  // namespace media_core::ffmpeg
