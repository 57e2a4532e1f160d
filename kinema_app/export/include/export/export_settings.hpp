#pragma once
// One export request: which composition, where to, in which format, at which size and
// over which range. A plain value, copied into the export's job.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace exports {

// Stored as its byte value; the values never change.
enum class ExportFormat : std::uint8_t {
    H264 = 0,
    Hevc = 1,
    ProRes = 2,
    ProRes4444 = 3,
    HevcAlpha = 4,
    PngSequence = 5,
    Gif = 6,
    Lottie = 7,
};

struct ExportSettings {
    std::string path;  // the file to write; for a picture sequence, the folder of the pictures
    std::uint64_t composition = 0;
    double scale = 1;  // held to 0.05..1 where a format uses it
    double gif_frame_rate = 15;  // held to 1..50 where used
    bool use_work_area = false;  // the work area when the composition has one, else all of it
    bool dizore_blur = true;  // false: every layer is exported with its dizore blur off
    bool include_sound = false;  // movies only
    ExportFormat format = ExportFormat::H264;
    bool operator==(const ExportSettings&) const = default;
};

// The movie preset of a movie format (H264 to HevcAlpha); none for the other formats.
std::optional<std::string_view> preset_for_format(ExportFormat format);

}  // namespace exports
