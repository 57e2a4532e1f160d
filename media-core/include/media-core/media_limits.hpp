#pragma once
// The limits of probing and frame reading. Plain data, copied into each probe; every
// caller passes the defaults.

#include <chrono>
#include <cstdint>

namespace media_core {

struct MediaLimits {
    std::chrono::nanoseconds probe_timeout = std::chrono::seconds(20);  // how long a caller waits for a probe
    std::uint64_t max_pixels = 140000000;  // largest width × height of a video frame
    double max_duration = 172800.0;  // longest media duration in seconds (48 hours)
    std::uint64_t max_tracks = 64;  // most video plus sound tracks in one file
    std::uint64_t max_boxes = 200000;  // most container boxes visited, all levels together
    std::uint64_t max_box_depth = 24;  // deepest box nesting walked
    std::uint64_t max_box_bytes = 67108864;  // largest box payload read into memory
    std::uint64_t max_table_entries = 20000000;  // most entries of one sample table
    std::uint32_t max_side = 16384;  // largest width or height of a video frame
    std::uint32_t max_channels = 32;  // most channels of one sound track
    // Largest media file opened at all (1 TiB): a path from a project never streams
    // without end.
    std::uint64_t max_file_bytes = std::uint64_t(1) << 40;
};

}  // namespace media_core
