/*
 * Holds the fixed table of export presets and hands it out whole as a span or one row at a time by
 * id. Both ways lead to the same static rows, so spans and pointers stay valid while the program
 * runs and nobody frees them.
 */
#include "media-core/export_preset.hpp"

#include <array>

namespace media_core {

namespace {

constexpr AacSound kAac{256};
constexpr AacSound kAacHigh{320};

// Row order matters, because export_preset_by_id picks its rows by position: a row inserted or
// moved here changes what those positions reach.
const std::array<ExportPreset, 11> kPresets{{
    {"youtube_1080p",
     "YouTube 1080p",
     12000,
     {},
     kAacHigh,
     FrameSize{1920, 1080},
     MovieContainer::Mpeg4,
     VideoCodec::H264},
    {"youtube_4k", "YouTube 4K", 40000, {}, kAacHigh, FrameSize{3840, 2160}, MovieContainer::Mpeg4, VideoCodec::Hevc},
    {"instagram_reel", "Instagram Reel", 8000, 30, kAac, FrameSize{1080, 1920}, MovieContainer::Mpeg4,
     VideoCodec::H264},
    {"tiktok", "TikTok", 10000, 60, kAac, FrameSize{1080, 1920}, MovieContainer::Mpeg4, VideoCodec::H264},
    {"web_small", "Web, small file", 3000, 30, AacSound{128}, FrameSize{1280, 720}, MovieContainer::Mpeg4,
     VideoCodec::H264},
    {"same_as_sequence", "Same as the sequence", {}, {}, kAac, {}, MovieContainer::Mpeg4, VideoCodec::H264},
    {"smaller_hevc", "Same as the sequence, smaller file", {}, {}, kAac, {}, MovieContainer::Mpeg4, VideoCodec::Hevc},
    {"master_prores",
     "Master for further editing (ProRes)",
     {},
     {},
     PcmSound{24},
     {},
     MovieContainer::QuickTime,
     VideoCodec::ProRes422},
    {"transparent_prores",
     "With transparency (ProRes 4444)",
     {},
     {},
     PcmSound{24},
     {},
     MovieContainer::QuickTime,
     VideoCodec::ProRes4444},
    {"transparent_hevc",
     "With transparency, small file (HEVC)",
     {},
     {},
     kAac,
     {},
     MovieContainer::QuickTime,
     VideoCodec::HevcWithAlpha},
    {"audio_aac", "Sound only (AAC)", {}, {}, kAac, {}, MovieContainer::M4a, VideoCodec::None},
}};

}  // namespace

std::span<const ExportPreset> export_presets() { return kPresets; }

const ExportPreset* export_preset_by_id(std::string_view id) {
    // The rows that can be asked for by id; the others are reached through the table only.
    constexpr std::array<std::size_t, 7> kLookedUp{0, 2, 5, 6, 7, 8, 9};
    // Only the listed positions are compared, so an id found in another row, such as row 1 or row
    // 10, gives null just like an unknown id. A new row stays out of reach here until its position
    // is added.
    for (const std::size_t row : kLookedUp) {
        if (kPresets[row].id == id) return &kPresets[row];
    }
    return nullptr;
}

}  // namespace media_core
