/*
 * Reads one media file in two ways, through FFmpeg and through the MP4/QuickTime box reader, and
 * joins what they find into one MediaProbe. When FFmpeg opens the file its tracks are the base and
 * the boxes add facts; when it fails, a box summary with at least one track stands in for it. If
 * neither gives a result, the FFmpeg error is the one returned. Both routes end in the same check
 * against the limits.
 */
#include <fmt/format.h>

#include "ffmpeg/format_input.hpp"
#include "ffmpeg/stream_tracks.hpp"
#include "media-core/box_reader.hpp"
#include "media-core/codec_ids.hpp"
#include "media-core/media_file.hpp"
#include "media-core/probe.hpp"
#include "media-core/track_facts.hpp"

namespace media_core {

namespace {

// The name the probe gives the system layer as its reader.
constexpr std::string_view kSystemReader = "FFmpeg";

tl::expected<MediaProbe, MediaError> system_phase(const ProbeInput& input, const MediaFile& file) {
    auto format = ffmpeg::open_format_input(file, input.stop);
    if (!format) return tl::unexpected(std::move(format.error()));
    const auto video = ffmpeg::streams_of_type(**format, AVMEDIA_TYPE_VIDEO);
    const auto audio = ffmpeg::streams_of_type(**format, AVMEDIA_TYPE_AUDIO);
    // A file that opens but holds neither video nor audio counts as a failure here, which lets
    // probe_media fall back on the boxes.
    if (video.empty() && audio.empty()) return tl::unexpected(unsupported("the system cannot read this file"));
    if (video.size() + audio.size() > input.limits.max_tracks) return tl::unexpected(over_limit("too many streams"));
    MediaProbe probe;
    probe.path = input.path;
    for (const AVStream* s : video) probe.video.push_back(ffmpeg::read_video_track(*s));
    for (const AVStream* s : audio) probe.audio.push_back(ffmpeg::read_audio_track(*s));
    probe.reader = kSystemReader;
    probe.duration = ffmpeg::input_duration(**format);
    return probe;
}

tl::expected<BoxSummary, MediaError> box_phase(const ProbeInput& input, const MediaFile& file) {
    // For other containers this error only means that there are no boxes to use; probe_media drops
    // it and never shows it to the caller.
    if (input.container != ContainerKind::Mpeg4 && input.container != ContainerKind::QuickTime)
        return tl::unexpected(unsupported("not MP4 or QuickTime"));
    FileSource source(file.fd(), input.stop);
    auto summary = read_movie_boxes(source, input.file_size, input.limits);
    // The timecode lookup needs the tracks just found, so it runs only after the boxes were read.
    if (summary) summary->timecode = read_start_timecode(source, input.file_size, summary->tracks, input.limits);
    return summary;
}

MediaProbe probe_from_boxes(const ProbeInput& input, const BoxSummary& boxes, const MediaError& system_error) {
    MediaProbe probe;
    probe.path = input.path;
    for (const BoxTrack& t : boxes.tracks) {
        if (t.handler == four_cc("vide")) probe.video.push_back(video_track_from_box(t));
        if (t.handler == four_cc("soun")) probe.audio.push_back(audio_track_from_box(t));
    }
    // A timescale of 0 leaves the duration at its default. Otherwise 90000 units at a timescale of
    // 600 reduce to 150/1 seconds. The unsigned length is capped first, as it would turn negative
    // in a signed 64-bit value.
    if (boxes.movie_timescale != 0)
        probe.duration =
            reduce(std::int64_t(std::min<std::uint64_t>(boxes.movie_duration, INT64_MAX)), boxes.movie_timescale);
    probe.container = boxes.major_brand == four_cc("qt  ") ? ContainerKind::QuickTime : ContainerKind::Mpeg4;
    probe.file_size = input.file_size;
    probe.reader = fmt::format("{} (the system could not open it: {})", "box reader", system_error.display());
    return probe;
}

tl::expected<void, MediaError> check_probe(const MediaProbe& probe, const MediaLimits& limits) {
    if (probe.video.size() + probe.audio.size() > limits.max_tracks)
        return tl::unexpected(over_limit("too many streams"));
    if (probe.duration.seconds() > limits.max_duration)
        return tl::unexpected(over_limit("the media is longer than allowed"));
    for (const VideoTrackInfo& v : probe.video)
        if (auto ok = check_frame_size(limits, v.width, v.height); !ok) return ok;
    for (const AudioTrackInfo& a : probe.audio)
        if (a.channels > limits.max_channels)
            return tl::unexpected(over_limit(fmt::format("{} audio channels", a.channels)));
    return {};
}

}  // namespace

tl::expected<MediaProbe, MediaError> probe_media(const ProbeInput& input, const MediaFile& file) {
    auto system = system_phase(input, file);
    auto boxes = box_phase(input, file);
    // This comes before either result is looked at, because a read cut short by the stop flag
    // could otherwise pass for an unreadable file or give a probe without its box facts.
    if (input.stop && input.stop->load(std::memory_order_relaxed)) return tl::unexpected(MediaError::cancelled());

    MediaProbe probe;
    if (system) {
        probe = std::move(*system);
        probe.file_size = input.file_size;
        probe.container = input.container;
        if (boxes) merge_box_facts(*boxes, probe);
    } else if (boxes && !boxes->tracks.empty()) {
        probe = probe_from_boxes(input, *boxes, system.error());
        merge_box_facts(*boxes, probe);
    } else {
        return tl::unexpected(std::move(system.error()));
    }
    if (auto ok = check_probe(probe, input.limits); !ok) return tl::unexpected(std::move(ok.error()));
    return probe;
}

}  // namespace media_core
