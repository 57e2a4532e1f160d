#include "media-core/track_facts.hpp"

#include <algorithm>
#include <cstdint>

#include "media-core/codec_ids.hpp"

namespace media {

namespace {

constexpr std::uint32_t kVideo = four_cc("vide");
constexpr std::uint32_t kTimecode = four_cc("tmcd");

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    std::int64_t out;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
    return out;
}

std::int64_t saturating_sub(std::int64_t a, std::int64_t b) {
    std::int64_t out;
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? INT64_MAX : INT64_MIN;
    return out;
}

Rational track_duration(const BoxTrack& track) {
    if (track.media_timescale == 0) return {};
    const std::uint64_t d = std::min<std::uint64_t>(track.media_duration, INT64_MAX);
    return reduce(std::int64_t(d), track.media_timescale);
}

const BoxTrack* first_with_handler(const std::vector<BoxTrack>& tracks, std::uint32_t handler) {
    for (const BoxTrack& t : tracks)
        if (t.handler == handler) return &t;
    return nullptr;
}

// (file offset, size) of each timecode sample in decode order; none on a broken table.
std::optional<std::vector<std::pair<std::uint64_t, std::uint32_t>>> timecode_entries(const BoxTrack& track) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> table;
    table.reserve(std::min<std::uint32_t>(track.sample_count, 1048576));
    std::size_t next_size = 0;
    const std::uint64_t chunks = track.chunk_offsets.size();
    for (std::size_t i = 0; i < track.sample_to_chunk.size() && table.size() < track.sample_count; ++i) {
        const StscEntry& entry = track.sample_to_chunk[i];
        const std::uint64_t first = std::max<std::uint32_t>(entry.first_chunk, 1);
        const std::uint64_t next =
            i + 1 < track.sample_to_chunk.size() ? track.sample_to_chunk[i + 1].first_chunk : chunks + 1;
        if (next < first) return std::nullopt;
        if (entry.samples_per_chunk == 0) continue;
        for (std::uint64_t c = first; c < next && c <= chunks && table.size() < track.sample_count; ++c) {
            std::uint64_t offset = track.chunk_offsets[c - 1];
            for (std::uint32_t s = 0; s < entry.samples_per_chunk && table.size() < track.sample_count; ++s) {
                std::uint32_t size = track.constant_sample_size;
                if (size == 0) {
                    if (next_size >= track.sample_sizes.size()) return std::nullopt;
                    size = track.sample_sizes[next_size++];
                }
                table.emplace_back(offset, size);
                offset = offset > UINT64_MAX - size ? UINT64_MAX : offset + size;
            }
        }
    }
    return table;
}

}  // namespace

FrameTiming frame_timing(const BoxTrack& track) {
    const std::uint64_t T = track.media_timescale;
    std::vector<SttsEntry> pairs;
    for (const SttsEntry& e : track.time_to_sample)
        if (e.count != 0 && e.delta != 0) pairs.push_back(e);
    if (T == 0 || pairs.empty()) return {};
    if (pairs.size() > 1 && pairs.back().count == 1) pairs.pop_back();
    std::uint32_t dmin = UINT32_MAX, dmax = 0;
    for (const SttsEntry& e : pairs) {
        dmin = std::min(dmin, e.delta);
        dmax = std::max(dmax, e.delta);
    }
    if (double(dmax - dmin) / double(dmin) < 0.005)
        return {frame_rate_within_range(T, pairs.front().delta), ConstantRate{}};
    double counts = 0, span = 0;
    for (const SttsEntry& e : pairs) {
        counts += e.count;
        span += double(e.count) * double(e.delta);
    }
    const double measured = span == 0 ? 0 : counts * double(T) / span;
    return {snap_frame_rate(measured), VariableRate{double(T) / dmax, double(T) / dmin}};
}

std::vector<Rational> key_frame_times(const BoxSummary& summary) {
    const BoxTrack* track = first_with_handler(summary.tracks, kVideo);
    if (!track || track->media_timescale == 0) return {};
    std::uint64_t samples = 0;
    for (const SttsEntry& e : track->time_to_sample) samples += e.count;
    if (samples > 20000000) return {};
    std::vector<std::int64_t> times;
    times.reserve(samples);
    std::int64_t t = 0;
    for (const SttsEntry& e : track->time_to_sample)
        for (std::uint32_t i = 0; i < e.count; ++i) {
            times.push_back(t);
            t = saturating_add(t, e.delta);
        }
    std::size_t at = 0;
    for (const CttsEntry& e : track->composition_offsets)
        for (std::uint32_t i = 0; i < e.count && at < times.size(); ++i, ++at)
            times[at] = saturating_add(times[at], e.offset);
    for (std::int64_t& time : times) time = saturating_sub(time, track->media_start);

    std::vector<Rational> keys;
    const auto add = [&](std::size_t sample) { keys.push_back(reduce(times[sample], track->media_timescale)); };
    if (!track->sync_samples) {
        keys.reserve(times.size());
        for (std::size_t i = 0; i < times.size(); ++i) add(i);
    } else {
        for (std::uint32_t n : *track->sync_samples)
            if (n >= 1 && n <= times.size()) add(n - 1);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Rational& a, const Rational& b) { return a < b; });
    return keys;
}

std::optional<Timecode> read_start_timecode(ByteSource& file, std::uint64_t file_size,
                                            const std::vector<BoxTrack>& tracks, const MediaLimits& limits) {
    const BoxTrack* track = nullptr;
    for (const BoxTrack& t : tracks)
        if (t.handler == kTimecode && t.timecode_entry) {
            track = &t;
            break;
        }
    if (!track || track->sample_count > limits.max_table_entries) return std::nullopt;
    const auto table = timecode_entries(*track);
    if (!table || table->empty()) return std::nullopt;
    const auto [offset, size] = table->front();
    if (size < 4 || offset > file_size || file_size - offset < 4) return std::nullopt;
    std::uint8_t raw[4];
    if (!file.read_exact(offset, raw)) return std::nullopt;
    Timecode timecode;
    timecode.start_frame = std::uint32_t(raw[0]) << 24 | std::uint32_t(raw[1]) << 16 | std::uint32_t(raw[2]) << 8 | raw[3];

    const TimecodeEntry& entry = *track->timecode_entry;
    if (entry.timescale != 0 && entry.frame_duration != 0) {
        if (const auto rate = frame_rate_within_range(entry.timescale, entry.frame_duration)) {
            timecode.rate = *rate;
            timecode.drop_frame = rate->den == 1001 && entry.drop_frame && rate->num % 30000 == 0;
            return timecode;
        }
    }
    if (entry.frames_per_second == 0) return std::nullopt;
    timecode.rate = FrameRate{entry.frames_per_second, 1};
    return timecode;
}

VideoTrackInfo video_track_from_box(const BoxTrack& track) {
    const FrameTiming timing = frame_timing(track);
    VideoTrackInfo info;
    info.track_id = track.track_id;
    info.codec = video_codec_from_four_cc(track.sample_format);
    info.width = track.width;
    info.height = track.height;
    info.frame_rate = timing.rate;
    info.frame_rate_mode = timing.mode;
    info.frame_count = track.sample_count;
    info.duration = track_duration(track);
    info.pixel_aspect = track.pixel_aspect.value_or(PixelAspect{});
    info.rotation = rotation_from_matrix(track.matrix[0], track.matrix[1], track.matrix[3], track.matrix[4]);
    info.color = track.color.value_or(ColorDescription{});
    info.alpha = track.depth == 32;
    return info;
}

AudioTrackInfo audio_track_from_box(const BoxTrack& track) {
    AudioTrackInfo info;
    info.track_id = track.track_id;
    info.codec = audio_codec_from_four_cc(track.sample_format);
    info.channels = track.channels;
    info.sample_rate = track.sample_rate;
    info.duration = track_duration(track);
    info.language = track.language;
    return info;
}

void merge_box_facts(const BoxSummary& summary, MediaProbe& probe) {
    if (!probe.timecode) probe.timecode = summary.timecode;
    for (VideoTrackInfo& video : probe.video) {
        const BoxTrack* box = nullptr;
        for (const BoxTrack& t : summary.tracks)
            if (t.handler == kVideo && t.track_id == video.track_id) {
                box = &t;
                break;
            }
        if (!box) box = first_with_handler(summary.tracks, kVideo);
        if (!box) continue;
        const FrameTiming timing = frame_timing(*box);
        if (!std::holds_alternative<UnknownRate>(timing.mode)) video.frame_rate_mode = timing.mode;
        if (!video.frame_rate) video.frame_rate = timing.rate;
        if (!video.frame_count && box->sample_count != 0) video.frame_count = box->sample_count;
        if (video.rotation == 0)
            video.rotation = rotation_from_matrix(box->matrix[0], box->matrix[1], box->matrix[3], box->matrix[4]);
        if (video.pixel_aspect == PixelAspect{} && box->pixel_aspect) video.pixel_aspect = *box->pixel_aspect;
        if (box->color) {
            if (video.color.primaries == ColorPrimaries::Unknown) video.color.primaries = box->color->primaries;
            if (video.color.transfer == TransferFunction::Unknown) video.color.transfer = box->color->transfer;
            if (video.color.matrix == ColorMatrix::Unknown) video.color.matrix = box->color->matrix;
            if (box->color->full_range) video.color.full_range = true;
        }
    }
    if (probe.key_frames.empty()) probe.key_frames = key_frame_times(summary);
}

}  // namespace media
