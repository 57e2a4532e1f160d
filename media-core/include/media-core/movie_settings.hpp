#pragma once
// What a movie export encodes: video codec, size, rate, quality or bit rate, sound and
// container; built from an export preset, then adjusted by the export.

#include <cstdint>
#include <span>
#include <string_view>

#include "media-core/export_preset.hpp"
#include "media-core/rational.hpp"

namespace media_core {

enum class VideoMode : std::uint32_t { ConstantQuality = 0, AverageBitRate = 1, NoVideo = 2 };
enum class SoundKind : std::uint16_t { Aac = 0, LinearPcm = 1, None = 2 };
enum class EncoderChoice : std::uint8_t { Automatic = 0, HardwareRequired = 1, SoftwareOnly = 2 };

struct MovieSettings {
    VideoMode mode = VideoMode::ConstantQuality;
    std::uint32_t video_kbps = 0;  // read only for an average bit rate
    std::uint32_t nv12_colour_code = 256;  // video range, BT.709
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rate_num = 30;
    std::uint32_t rate_den = 1;
    float quality = 0.75f;
    float keyframe_interval = 2.0f;  // seconds between key frames at most
    bool multi_pass = false;
    EncoderChoice encoder = EncoderChoice::Automatic;
    VideoCodec codec = VideoCodec::H264;
    SoundKind sound = SoundKind::None;
    std::uint16_t pcm_bits = 16;  // 16, or 24 for any other value
    std::uint32_t aac_kbps = 0;
    std::uint32_t sample_rate = 48000;
    std::uint32_t channels = 2;
    Rational duration;
    bool optimize_for_network = true;
    MovieContainer container = MovieContainer::Mpeg4;
};

// The name shown for a codec or container: "H.264", "ProRes 4444", "QuickTime", ...
std::string_view codec_name(VideoCodec codec);
std::string_view container_name(MovieContainer container);

// The codecs this build can encode, in table order; found on the first call.
std::span<const VideoCodec> available_video_codecs();

MovieSettings movie_settings_from_preset(const ExportPreset& preset, Rational duration, std::uint32_t rate_num,
                                         std::uint32_t rate_den, std::uint32_t width, std::uint32_t height);

// ceil(duration × rate), saturating; 0 without video or for a negative duration.
std::uint64_t movie_frame_count(const MovieSettings& settings);

// The AAC bit rate written, in bits per second: kbit/s clamped to 32..512.
std::uint32_t aac_bits_per_second(const MovieSettings& settings);

}  // namespace media_core
