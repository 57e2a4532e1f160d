#pragma once
// Importing a movie or sound file: the media probe describes it on a thread of its own
// and the description becomes an asset of kind video or audio that refers to the file by
// path. The first bytes name the container (`media_core::sniff_container`); the probe
// decides whether it can read the file.

#include <chrono>
#include <filesystem>

#include "import/import_result.hpp"
#include "media-core/probe.hpp"

namespace importing {

// How a media import probes: how long it waits for the answer, and what it runs on the
// probe's thread (a test gives a stand-in).
struct MediaProbeSetup {
    std::chrono::nanoseconds wait = std::chrono::seconds(20);
    media_core::Prober probe = media_core::probe_media;
};

// Blocks for at most `setup.wait`. An asset named by the file's stem with its path as text,
// kind video with the first video track's frame size when there is a video track, else
// kind audio of size 0 by 0; a duration only when the probe's is above 0 and finite. Fails
// with "no picture or sound", "took too long: reading the file" (the probe is then told to
// stop and ends on its own), "decoder: the probe stopped", "over a limit: too many files
// are still being read; try again in a moment" while earlier probes that no longer answer
// hold every place, or the probe's error text ("file error: ...", "not a supported media
// format: ...", ...).
ImportResult import_media(const std::filesystem::path& path, const MediaProbeSetup& setup = {});

}  // namespace importing
