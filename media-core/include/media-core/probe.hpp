#pragma once
// Probing a movie or sound file: the system layer (FFmpeg here) first and, for MPEG-4 and
// QuickTime, the box reader too; its facts complete the system's and stand in for them
// when the system cannot read the file.

#include <atomic>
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
    // Set by whoever waits for the answer once they stop waiting; none when nobody does.
    // The probe's reads check it, so a probe that is no longer wanted ends soon after.
    const std::atomic<bool>* stop = nullptr;
};

// Runs on the calling thread, on `file`, already opened from `input.path`, to the end or
// until `input.stop` is set, which is `Cancelled`.
tl::expected<MediaProbe, MediaError> probe_media(const ProbeInput& input, const MediaFile& file);

// What `probe_file` runs on its thread: `probe_media`, or a test's stand-in.
using Prober = tl::expected<MediaProbe, MediaError> (*)(const ProbeInput&, const MediaFile&);

// `Damaged` "a frame has no size", or a `Limit` naming the side or the pixel count.
tl::expected<void, MediaError> check_frame_size(const MediaLimits& limits, std::uint32_t width, std::uint32_t height);

// The container named by a file's first bytes (up to 512).
ContainerKind sniff_container(std::span<const std::uint8_t> head);

// The importer's side: opens the path (a regular file only), sniffs its first bytes and
// probes it on a thread named "media-probe", waiting at most `limits.probe_timeout`. No
// answer in time is `Timeout` "reading the file"; a thread that ended without answering
// is `Decode` "the probe stopped". The thread probes the file opened and checked here, never
// the path again. When the wait runs out the probe is told to stop, and its thread ends
// and closes the file on its own soon after. A probe stuck inside one read cannot see
// that: at most a few probes run at once, and while that many threads are still running,
// a new one is refused instead of piling up, with `Limit` "too many files are still being
// read; try again in a moment"; each thread gives its place back when it ends, answered in
// time or not.
tl::expected<MediaProbe, MediaError> probe_file(const std::filesystem::path& path, const MediaLimits& limits,
                                                Prober probe = probe_media);

}  // namespace media_core
