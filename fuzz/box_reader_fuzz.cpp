// The movie box reader over any bytes taken as a whole file, then the track facts over
// whatever it read. Nothing in the bytes may crash them, make them read out of bounds or
// allocate beyond the limits.

#include <cstddef>
#include <cstdint>
#include <span>

#include "media-core/box_reader.hpp"
#include "media-core/track_facts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    media_core::MemorySource file(bytes);
    media_core::MediaLimits limits;
    // Smaller tables than a real probe allows keep each run short; the checks are the same.
    limits.max_table_entries = 100000;
    auto summary = media_core::read_movie_boxes(file, size, limits);
    if (!summary) return 0;
    summary->timecode = media_core::read_start_timecode(file, size, summary->tracks, limits);
    media_core::MediaProbe probe;
    probe.video.resize(1);
    probe.file_size = size;
    media_core::merge_box_facts(*summary, probe);
    for (const media_core::BoxTrack& track : summary->tracks) {
        (void)media_core::video_track_from_box(track);
        (void)media_core::audio_track_from_box(track);
    }
    return 0;
}
