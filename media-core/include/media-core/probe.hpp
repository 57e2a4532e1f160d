#pragma once
// Probing a movie or sound file: the system layer (FFmpeg here) first and, for MPEG-4 and
// QuickTime, the box reader too; its facts complete the system's and stand in for them
// when the system cannot read the file.

#include <cstdint>
#include <filesystem>
#include <span>

#include "media-core/media_error.hpp"
#include "media-core/media_file.hpp"
#include "media-core/media_limits.hpp"
#include "media-core/probe_records.hpp"
#include "platform/expected.hpp"

namespace media_core {

struct ProbeInput {
    std::filesystem::path path;
    MediaLimits limits;
    std::uint64_t file_size = 0;
    ContainerKind container = ContainerKind::Unknown;
};

// Runs to the end on the calling thread, on `file`, already opened from `input.path`.
tl::expected<MediaProbe, MediaError> probe_media(const ProbeInput& input, const MediaFile& file);

// `Damaged` "a frame has no size", or a `Limit` naming the side or the pixel count.
tl::expected<void, MediaError> check_frame_size(const MediaLimits& limits, std::uint32_t width, std::uint32_t height);

// The container named by a file's first bytes (up to 512).
ContainerKind sniff_container(std::span<const std::uint8_t> head);

// The importer's side: opens the path (a regular file only), sniffs its first bytes and
// probes it on a thread named "media-probe", waiting at most `limits.probe_timeout`. No
// answer in time is `Timeout` "reading the file"; a thread that ended without answering
// is `Decode` "the probe stopped". The thread probes the file opened and checked here, never
// the path again. At most a few probes run at once: while that many threads are still
// blocked, a new one is refused with the same `Timeout` instead of piling up; each thread
// gives its place back when it ends, answered in time or not.
tl::expected<MediaProbe, MediaError> probe_file(const std::filesystem::path& path, const MediaLimits& limits);

}  // namespace media_core
