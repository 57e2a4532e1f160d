#pragma once
// Facts computed from the box tables: frame timing, key-frame times, the start timecode,
// whole track records, and the filling of gaps in a probe the system layer made. All of
// it works on tables in memory, except the timecode, which reads four bytes of the file.

#include <optional>
#include <vector>

#include "media-core/box_reader.hpp"
#include "media-core/byte_source.hpp"
#include "media-core/media_limits.hpp"
#include "media-core/probe_records.hpp"

namespace media_core {

struct FrameTiming {
    std::optional<FrameRate> rate;
    FrameRateMode mode = UnknownRate{};
    bool operator==(const FrameTiming&) const = default;
};

FrameTiming frame_timing(const BoxTrack& track);

// Presentation times of the key frames of the first video track, ascending. Without a sync
// table only the samples the file of `file_size` bytes holds data for count.
std::vector<Rational> key_frame_times(const BoxSummary& summary, std::uint64_t file_size);

// The start timecode of the first timecode track; every problem gives none.
std::optional<Timecode> read_start_timecode(ByteSource& file, std::uint64_t file_size,
                                            const std::vector<BoxTrack>& tracks, const MediaLimits& limits);

VideoTrackInfo video_track_from_box(const BoxTrack& track);
AudioTrackInfo audio_track_from_box(const BoxTrack& track);

// Fills what the system layer left unknown from the matching box tracks.
void merge_box_facts(const BoxSummary& summary, MediaProbe& probe);

}  // namespace media_core
