/*
 * Turns the tables of a movie's tracks into frame rates, durations, key frame times and a start
 * timecode, either as new track descriptions or as additions to an existing probe. Counts and
 * offsets in the tables may be inconsistent, so sums saturate, runs are walked by counting, and
 * work is capped by what the file can hold. A fact that cannot be derived is left empty or at its
 * default.
 */
#include "media-core/track_facts.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "media-core/codec_ids.hpp"

namespace media_core {

namespace {

constexpr std::uint32_t kVideo = four_cc("vide");
constexpr std::uint32_t kTimecode = four_cc("tmcd");

// An addition overflows only when both operands have the same sign, so the sign of `b` tells which
// end was passed.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    std::int64_t out;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
    return out;
}

// Taking away a negative number can only overflow upwards, hence the test opposite to the one for
// addition.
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

// (file offset, size) of the first timecode sample; none on a broken table or without samples.
// The table is walked by counting, so a huge sample count costs nothing.
std::optional<std::pair<std::uint64_t, std::uint32_t>> first_timecode_sample(const BoxTrack& track) {
    std::optional<std::pair<std::uint64_t, std::uint32_t>> first;
    std::uint64_t built = 0;
    const std::uint64_t chunks = track.chunk_offsets.size();
    for (std::size_t i = 0; i < track.sample_to_chunk.size() && built < track.sample_count; ++i) {
        const StscEntry& entry = track.sample_to_chunk[i];
        // Chunk numbers count from 1; a 0 is read as 1.
        const std::uint64_t first_chunk = std::max<std::uint32_t>(entry.first_chunk, 1);
        // A run ends where the next entry begins, and the last one ends after the last chunk;
        // `next` is exclusive.
        const std::uint64_t next =
            i + 1 < track.sample_to_chunk.size() ? track.sample_to_chunk[i + 1].first_chunk : chunks + 1;
        if (next < first_chunk) return std::nullopt;
        if (entry.samples_per_chunk == 0 || first_chunk > chunks) continue;
        // With 10 chunks, an entry from chunk 3 and the next from 6, this is min(5, 10) + 1 - 3 =
        // 3 chunks.
        const std::uint64_t present = std::min(next - 1, chunks) + 1 - first_chunk;
        const std::uint64_t added = std::min(present * entry.samples_per_chunk, track.sample_count - built);
        if (added == 0) continue;
        // Every earlier run passed this test, so `built` is at most the number of sizes and the
        // subtraction cannot wrap.
        if (track.constant_sample_size == 0 && track.sample_sizes.size() - built < added) return std::nullopt;
        // The first sample lies at the very start of its chunk, so the chunk offset is its offset.
        // The walk goes on after it, because a break later in the table still voids the result.
        if (!first) {
            const std::uint32_t size =
                track.constant_sample_size != 0 ? track.constant_sample_size : track.sample_sizes[built];
            first.emplace(track.chunk_offsets[first_chunk - 1], size);
        }
        built += added;
    }
    return first;
}

// How many samples the file holds data for: one size entry each, or the constant size each.
std::uint64_t samples_paid_for(const BoxTrack& track, std::uint64_t file_size) {
    if (track.constant_sample_size != 0) return file_size / track.constant_sample_size;
    return track.sample_sizes.size();
}

// The product is formed in the wider type and compared there, before it is narrowed.
std::int64_t saturating_product(std::uint64_t count, std::uint32_t delta) {
    const Wide p = Wide(count) * delta;
    return p > INT64_MAX ? INT64_MAX : std::int64_t(p);
}

// Presentation times in media units (before the media start) of the `samples`, given ascending,
// walking the timing and offset runs once.
std::vector<std::int64_t> sample_times(const BoxTrack& track, const std::vector<std::uint64_t>& samples) {
    std::vector<std::int64_t> times(samples.size());
    std::size_t run = 0, offset_run = 0;
    std::uint64_t run_first = 0, offset_first = 0;
    std::int64_t run_start = 0;
    const auto& stts = track.time_to_sample;
    const auto& ctts = track.composition_offsets;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const std::uint64_t s = samples[k];
        // With runs of 3 samples at 100 and 2 at 200, sample 4 skips the first run, leaving
        // `run_start` 300 and `run_first` 3, and gets 300 + 1 × 200 = 500.
        while (run < stts.size() && s - run_first >= stts[run].count) {
            run_start = saturating_add(run_start, saturating_product(stts[run].count, stts[run].delta));
            run_first += stts[run].count;
            ++run;
        }
        // `run` is still a valid index only because each sample given is below the sum of the run
        // counts; the caller must keep to that.
        std::int64_t t = saturating_add(run_start, saturating_product(s - run_first, stts[run].delta));
        while (offset_run < ctts.size() && s - offset_first >= ctts[offset_run].count) {
            offset_first += ctts[offset_run].count;
            ++offset_run;
        }
        // Samples beyond the last offset run are shown at their decoding time.
        if (offset_run < ctts.size()) t = saturating_add(t, ctts[offset_run].offset);
        times[k] = saturating_sub(t, track.media_start);
    }
    return times;
}

}  // namespace

// Entries without samples or without duration are dropped first, which also keeps the divisions by
// `dmin` and `dmax` below from dividing by zero.
FrameTiming frame_timing(const BoxTrack& track) {
    const std::uint64_t T = track.media_timescale;
    std::vector<SttsEntry> pairs;
    for (const SttsEntry& e : track.time_to_sample)
        if (e.count != 0 && e.delta != 0) pairs.push_back(e);
    if (T == 0 || pairs.empty()) return {};
    // A last frame with a length of its own would otherwise make a steady movie count as variable.
    if (pairs.size() > 1 && pairs.back().count == 1) pairs.pop_back();
    std::uint32_t dmin = UINT32_MAX, dmax = 0;
    for (const SttsEntry& e : pairs) {
        dmin = std::min(dmin, e.delta);
        dmax = std::max(dmax, e.delta);
    }
    // A spread under half a percent of the shortest frame is constant: 1001 and 1005 differ by 0.4
    // percent and pass, 33 and 34 by 3 percent and do not.
    if (double(dmax - dmin) / double(dmin) < 0.005)
        return {frame_rate_within_range(T, pairs.front().delta), ConstantRate{}};
    double counts = 0, span = 0;
    for (const SttsEntry& e : pairs) {
        counts += e.count;
        span += double(e.count) * double(e.delta);
    }
    // At timescale 1000, 200 frames of 33 and 100 of 34 give 300 × 1000 / 10000 = 30. The longest
    // frame then sets the lower bound of the range, 29.4, and the shortest the upper, 30.3.
    const double measured = span == 0 ? 0 : counts * double(T) / span;
    return {snap_frame_rate(measured), VariableRate{double(T) / dmax, double(T) / dmin}};
}

std::vector<Rational> key_frame_times(const BoxSummary& summary, std::uint64_t file_size) {
    const BoxTrack* track = first_with_handler(summary.tracks, kVideo);
    if (!track || track->media_timescale == 0) return {};
    std::uint64_t samples = 0;
    for (const SttsEntry& e : track->time_to_sample) samples += e.count;
    // The count comes from a few table entries that may claim any number; beyond this many no key
    // times are given.
    if (samples > 20000000) return {};

    // Sample numbers in key order: the sync table's, or every sample the file holds data for.
    std::vector<std::uint64_t> picked;
    if (track->sync_samples) {
        // Sync numbers count from 1 and become indices from 0; numbers outside the track are
        // dropped, which `sample_times` relies on.
        for (std::uint32_t n : *track->sync_samples)
            if (n >= 1 && n <= samples) picked.push_back(n - 1);
    } else {
        // Without a sync table each sample is a key frame. The cap keeps a huge claimed count from
        // allocating more entries than the file has samples for.
        picked.resize(std::min(samples, samples_paid_for(*track, file_size)));
        std::iota(picked.begin(), picked.end(), 0);
    }
    // `sample_times` only walks forward, while the sync table may be in any order. `order` holds
    // the positions sorted by sample number, so that each time can be put back at its own place.
    std::vector<std::size_t> order(picked.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return picked[a] < picked[b]; });
    std::vector<std::uint64_t> ascending(picked.size());
    for (std::size_t i = 0; i < order.size(); ++i) ascending[i] = picked[order[i]];
    const std::vector<std::int64_t> times = sample_times(*track, ascending);

    std::vector<Rational> keys(picked.size());
    for (std::size_t i = 0; i < order.size(); ++i) keys[order[i]] = reduce(times[i], track->media_timescale);
    // Composition offsets can make presentation order differ from sample order, so the times are
    // sorted once more. Duplicates stay.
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
    const auto first = first_timecode_sample(*track);
    if (!first) return std::nullopt;
    const auto [offset, size] = *first;
    // Comparing the offset first keeps the subtraction from wrapping.
    if (size < 4 || offset > file_size || file_size - offset < 4) return std::nullopt;
    std::uint8_t raw[4];
    if (!file.read_exact(offset, raw)) return std::nullopt;
    Timecode timecode;
    timecode.start_frame =
        std::uint32_t(raw[0]) << 24 | std::uint32_t(raw[1]) << 16 | std::uint32_t(raw[2]) << 8 | raw[3];

    const TimecodeEntry& entry = *track->timecode_entry;
    if (entry.timescale != 0 && entry.frame_duration != 0) {
        if (const auto rate = frame_rate_within_range(entry.timescale, entry.frame_duration)) {
            timecode.rate = *rate;
            // Drop-frame counting is kept only for 30000/1001 and its multiples, such as
            // 60000/1001; at 24000/1001 the flag is ignored.
            timecode.drop_frame = rate->den == 1001 && entry.drop_frame && rate->num % 30000 == 0;
            return timecode;
        }
    }
    // Without a usable exact rate the whole number of frames per second serves, and the drop flag
    // of the entry is not taken over.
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
    // These four are the upper left 2 × 2 part of the matrix, stored in rows of three.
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

// Values already in the probe win, and the boxes fill the gaps. The rate mode is the exception:
// the boxes' answer replaces the probe's whenever they have one.
void merge_box_facts(const BoxSummary& summary, MediaProbe& probe) {
    if (!probe.timecode) probe.timecode = summary.timecode;
    for (VideoTrackInfo& video : probe.video) {
        const BoxTrack* box = nullptr;
        for (const BoxTrack& t : summary.tracks)
            if (t.handler == kVideo && t.track_id == video.track_id) {
                box = &t;
                break;
            }
        // If no track number matches, the first video track stands in, for several unmatched
        // videos alike.
        if (!box) box = first_with_handler(summary.tracks, kVideo);
        if (!box) continue;
        const FrameTiming timing = frame_timing(*box);
        if (!std::holds_alternative<UnknownRate>(timing.mode)) video.frame_rate_mode = timing.mode;
        if (!video.frame_rate) video.frame_rate = timing.rate;
        if (!video.frame_count && box->sample_count != 0) video.frame_count = box->sample_count;
        // Zero counts as not known, so a rotation in the matrix replaces it.
        if (video.rotation == 0)
            video.rotation = rotation_from_matrix(box->matrix[0], box->matrix[1], box->matrix[3], box->matrix[4]);
        if (video.pixel_aspect == PixelAspect{} && box->pixel_aspect) video.pixel_aspect = *box->pixel_aspect;
        if (box->color) {
            if (video.color.primaries == ColorPrimaries::Unknown) video.color.primaries = box->color->primaries;
            if (video.color.transfer == TransferFunction::Unknown) video.color.transfer = box->color->transfer;
            if (video.color.matrix == ColorMatrix::Unknown) video.color.matrix = box->color->matrix;
            // The flag can only be switched on here, never off.
            if (box->color->full_range) video.color.full_range = true;
        }
    }
    if (probe.key_frames.empty()) probe.key_frames = key_frame_times(summary, probe.file_size);
}

}  // namespace media_core
