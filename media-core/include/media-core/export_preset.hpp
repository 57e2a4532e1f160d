#pragma once
// The built-in export presets and their look-up by id.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace media_core {

// 255 is no video.
enum class VideoCodec : std::uint8_t {
    H264 = 0,
    Hevc = 1,
    HevcWithAlpha = 2,
    ProRes422 = 3,
    ProRes422Hq = 4,
    ProRes422Lt = 5,
    ProRes422Proxy = 6,
    ProRes4444 = 7,
    Jpeg = 8,
    None = 255,
};

enum class MovieContainer : std::uint8_t { Mpeg4 = 0, QuickTime = 1, M4a = 2 };

struct AacSound {
    std::uint32_t kbps;
};
struct PcmSound {
    std::uint16_t bits;
};
struct NoSound {};
using PresetSound = std::variant<AacSound, PcmSound, NoSound>;

struct FrameSize {
    std::uint32_t width, height;
};

struct ExportPreset {
    std::string_view id;
    std::string_view label;
    std::optional<std::uint32_t> video_kbps;
    std::optional<std::uint32_t> frame_rate;  // frames per second
    PresetSound sound;
    std::optional<FrameSize> size;
    MovieContainer container;
    VideoCodec codec;
};

// The fixed table of the export, in its order.
std::span<const ExportPreset> export_presets();

// The preset of that id (byte for byte, case-sensitive), or none. Only seven rows answer:
// "youtube_4k", "tiktok", "web_small" and "audio_aac" give none.
const ExportPreset* export_preset_by_id(std::string_view id);

}  // namespace media_core
