/*
 * Walks the nested boxes of an MP4 or QuickTime file and gathers the movie header and one record
 * per track. `read_movie_boxes` scans the top level, `read_movie` handles "moov", and a
 * `TrackVisitor` descends through each "trak", handing the payloads it needs to `read_track_box`.
 * One `WalkState` counts boxes over all levels. The field parsers lean on a cursor whose failure
 * sticks: after a short read it yields zeros, so a parser can read on and test `status()` once at
 * the end.
 */
#include "media-core/box_reader.hpp"

#include <cstring>

#include <fmt/format.h>

#include "media-core/codec_ids.hpp"

namespace media_core {

namespace {

MediaError cut_short_error() { return damaged("a box is cut short"); }

// Shared by every level of one file's walk.
struct WalkState {
    // Held by reference, so the limits must outlive the walk.
    const MediaLimits& limits;
    std::uint64_t boxes = 0;
};

using Step = tl::expected<void, MediaError>;

// Calls visit(header) for each box of [start, end), counting every box against the limit.
template <class Visit>
Step walk_range(ByteSource& file, std::uint64_t start, std::uint64_t end, WalkState& state, Visit&& visit) {
    std::uint64_t offset = start;
    for (;;) {
        auto header = read_box_header(file, offset, end);
        if (!header) return tl::unexpected(std::move(header.error()));
        // Fewer than 8 bytes left count as the end, so a short tail after the last box is no
        // error.
        if (!*header) return {};
        if (++state.boxes > state.limits.max_boxes) return tl::unexpected(over_limit("too many boxes"));
        if (Step done = visit(**header); !done) return done;
        // `read_box_header` has proved that the box is at least as long as its header and ends
        // within the range. The offset therefore moves on by 8 or more each turn, and the loop
        // ends.
        offset = (*header)->payload_offset + (*header)->payload_size;
    }
}

// Children of a box at `depth` (1 for the children of a top-level box).
template <class Visit>
Step walk_children(ByteSource& file, const BoxHeader& parent, std::uint64_t depth, WalkState& state, Visit&& visit) {
    // Tested before a child is read, which bounds the recursion through `TrackVisitor::visit`.
    if (depth > state.limits.max_box_depth) return tl::unexpected(over_limit("boxes nest too deeply"));
    return walk_range(file, parent.payload_offset, parent.payload_offset + parent.payload_size, state, visit);
}

// The version byte, with the flags skipped.
std::uint8_t full_box_version(PayloadCursor& c) {
    const std::uint8_t version = c.u8();
    c.skip(3);
    return version;
}

// Timescale and duration of "mvhd" and "mdhd", after the version and flags.
std::pair<std::uint32_t, std::uint64_t> timescale_and_duration(PayloadCursor& c, std::uint8_t version) {
    // Skips the creation and modification times, 8 bytes each in version 1 and 4 each in version
    // 0.
    c.skip(version == 1 ? 16 : 8);
    const std::uint32_t timescale = c.u32();
    const std::uint64_t duration = version == 1 ? c.u64() : c.u32();
    return {timescale, duration};
}

// Unpacks three 5-bit letters, each stored as its offset from 0x60. For example 0x15C7 holds 5, 14
// and 7, which gives "eng".
std::optional<std::string> language_from_packed(std::uint16_t packed) {
    // Values up to 1023 have a zero first letter; QuickTime uses that range for numeric language
    // codes instead.
    if (packed == 0x7FFF || packed <= 1023) return std::nullopt;
    const char letters[3] = {char(((packed >> 10) & 0x1F) | 0x60), char(((packed >> 5) & 0x1F) | 0x60),
                             char((packed & 0x1F) | 0x60)};
    // Five bits reach from 0x60 to 0x7F, which is wider than a to z, so the rest is refused here.
    for (char ch : letters)
        if (ch < 'a' || ch > 'z') return std::nullopt;
    std::string text(letters, 3);
    if (text == "und") return std::nullopt;
    return text;
}

void read_tkhd(PayloadCursor& c, BoxTrack& track) {
    const std::uint8_t version = full_box_version(c);
    c.skip(version == 1 ? 16 : 8);
    track.track_id = c.u32();
    // Reserved bytes and the track duration: 4 + 8 in version 1, 4 + 4 in version 0. The next 16
    // bytes hold layer, group, volume and reserved fields.
    c.skip(version == 1 ? 12 : 8);
    c.skip(16);
    // The cast keeps the sign: 0xFFFF0000 becomes -65536, which is -1.0 in 16.16 fixed point.
    for (auto& m : track.matrix) m = std::int32_t(c.u32());
}

void read_mdhd(PayloadCursor& c, BoxTrack& track) {
    // The argument is evaluated before the call's body runs, so the version and flags are already
    // consumed when the times are skipped.
    const auto [timescale, duration] = timescale_and_duration(c, full_box_version(c));
    track.media_timescale = timescale;
    track.media_duration = duration;
    track.language = language_from_packed(c.u16());
}

// Takes the start time of the first edit that shows media. Edits with a negative media time are
// empty ones and are passed over; if no other edit follows, `media_start` is left as it was.
Step read_elst(PayloadCursor& c, BoxTrack& track, const MediaLimits& limits) {
    const std::uint8_t version = full_box_version(c);
    // An entry is two 8-byte fields plus a 4-byte rate in version 1, and three 4-byte fields in
    // version 0.
    auto count = read_entry_count(c, version == 1 ? 20 : 12, limits.max_table_entries);
    if (!count) return tl::unexpected(std::move(count.error()));
    for (std::uint32_t i = 0; i < *count; ++i) {
        std::int64_t media_time = 0;
        if (version == 1) {
            c.skip(8);
            media_time = std::int64_t(c.u64());
        } else {
            c.skip(4);
            // Going through the signed 32-bit type keeps -1 negative; widened directly it would be
            // 4294967295 and pass as a real start time.
            media_time = std::int32_t(c.u32());
        }
        c.skip(4);
        if (media_time >= 0) {
            track.media_start = media_time;
            break;
        }
    }
    return {};
}

// A table after the version and flags: the count, then `read_one` per entry.
template <class ReadOne>
Step read_table(PayloadCursor& c, std::uint64_t entry_size, const MediaLimits& limits, ReadOne&& read_one) {
    c.skip(4);
    auto count = read_entry_count(c, entry_size, limits.max_table_entries);
    if (!count) return tl::unexpected(std::move(count.error()));
    // The count was checked against the bytes left, so the entries are all present as long as
    // `read_one` consumes exactly `entry_size` bytes.
    for (std::uint32_t i = 0; i < *count; ++i) read_one();
    return {};
}

Step read_stsz(PayloadCursor& c, BoxTrack& track, const MediaLimits& limits) {
    c.skip(4);
    track.constant_sample_size = c.u32();
    // With one size for all samples no table follows. The count has no bytes to be checked
    // against, so the limit alone bounds it.
    if (track.constant_sample_size != 0) {
        const std::uint32_t count = c.u32();
        if (count > limits.max_table_entries) return tl::unexpected(over_limit("too many samples"));
        track.sample_count = count;
        return {};
    }
    auto count = read_entry_count(c, 4, limits.max_table_entries);
    if (!count) return tl::unexpected(std::move(count.error()));
    track.sample_count = *count;
    track.sample_sizes.clear();
    // The reservation is bounded by the payload, since `read_entry_count` found 4 bytes for each
    // entry.
    track.sample_sizes.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) track.sample_sizes.push_back(c.u32());
    return {};
}

// "colr" and "pasp" among the child boxes of a visual or sound sample entry.
Step read_entry_children(std::span<const std::uint8_t> body, BoxTrack& track) {
    for (int child = 0; child < 64 && body.size() >= 8; ++child) {
        PayloadCursor head(body);
        const std::uint32_t size = head.u32();
        const std::uint32_t type = head.u32();
        // A bad child size ends the scan without an error and keeps what was found so far. The
        // special sizes 0 and 1 end it too. A size of at least 8 also makes `body` shrink on each
        // turn.
        if (size < 8 || size > body.size()) break;
        PayloadCursor c(body.subspan(8, size - 8));
        if (type == four_cc("colr")) {
            const std::uint32_t kind = c.u32();
            if (kind == four_cc("nclx") || kind == four_cc("nclc")) {
                ColorDescription color;
                color.primaries = primaries_from_code_point(c.u16());
                color.transfer = transfer_from_code_point(c.u16());
                color.matrix = matrix_from_code_point(c.u16());
                // Only "nclx" carries the range byte, with the flag in its top bit. If the byte is
                // absent the range stays at its default and the box still counts.
                if (kind == four_cc("nclx") && c.left() >= 1) color.full_range = (c.u8() & 0x80) != 0;
                if (c.cut_short()) return c.status();
                track.color = color;
            }
        } else if (type == four_cc("pasp")) {
            const std::uint32_t h = c.u32();
            const std::uint32_t v = c.u32();
            if (c.cut_short()) return c.status();
            // A ratio with a side outside 1 to 999 is ignored rather than reported, so the track
            // keeps the aspect it had.
            if (h >= 1 && h <= 999 && v >= 1 && v <= 999) track.pixel_aspect = PixelAspect{h, v};
        }
        if (c.cut_short()) return c.status();
        body = body.subspan(size);
    }
    return {};
}

// Reads the three QuickTime layouts of a sound entry and leaves the cursor at the child boxes.
// Version 1 adds 16 bytes after the common fields; version 2 stores the real rate and channel
// count further on.
void read_sound_entry(PayloadCursor& c, BoxTrack& track) {
    const std::uint16_t version = c.u16();
    c.skip(6);
    const std::uint16_t channels = c.u16();
    c.skip(6);
    const std::uint32_t rate = c.u32();
    if (version == 1) c.skip(16);
    if (version != 2) {
        track.channels = channels;
        // The rate is 16.16 fixed point: 0xBB800000 shifted right by 16 is 48000.
        track.sample_rate = rate >> 16;
        return;
    }
    c.skip(4);
    const std::uint64_t bits = c.u64();
    track.channels = c.u32();
    c.skip(20);
    double rate2;
    // The eight bytes are the bit pattern of a double, so they are copied, not converted.
    std::memcpy(&rate2, &bits, sizeof rate2);
    // Converting a NaN or an out-of-range double to an integer is undefined. NaN fails both
    // comparisons, so it ends up as 0 like the other unusable rates.
    track.sample_rate = rate2 >= 0 && rate2 < 10000000 ? std::uint32_t(rate2) : 0;
}

void read_visual_entry(PayloadCursor& c, BoxTrack& track) {
    c.skip(16);
    track.width = c.u16();
    track.height = c.u16();
    // Passes over the resolutions, data size, frame count and the 32-byte compressor name.
    c.skip(46);
    track.depth = c.u16();
    // After the colour table id the cursor stands at the first child box, where
    // `read_entry_children` goes on.
    c.skip(2);
}

void read_timecode_entry(PayloadCursor& c, BoxTrack& track) {
    c.skip(4);
    const std::uint32_t flags = c.u32();
    TimecodeEntry entry;
    entry.timescale = c.u32();
    entry.frame_duration = c.u32();
    entry.frames_per_second = c.u8();
    entry.drop_frame = (flags & 1) != 0;
    // An entry is stored only when complete; `read_stsd` then reports the short one as an error.
    if (!c.cut_short()) track.timecode_entry = entry;
}

// The first entry of the sample description.
Step read_stsd(std::span<const std::uint8_t> payload, BoxTrack& track) {
    if (payload.size() < 8) return tl::unexpected(cut_short_error());
    PayloadCursor head(payload.subspan(4));
    // A description without entries is accepted and leaves the sample format unset.
    if (head.u32() == 0) return {};
    if (payload.size() < 12) return tl::unexpected(cut_short_error());
    const std::uint32_t entry_size = head.u32();
    // The lower bound covers size, format, reserved bytes and reference index, and keeps
    // `entry_size - 4` from wrapping. Both sides leave out the size field already read: a payload
    // of 100 bytes allows an entry of up to 92, since 92 - 4 equals 100 - 12.
    if (entry_size < 16 || entry_size - 4 > payload.size() - 12)
        return tl::unexpected(damaged("a sample description has an impossible size"));
    PayloadCursor c(payload.subspan(12, entry_size - 4));
    track.sample_format = c.u32();
    c.skip(8);
    // The entry's layout depends on the handler, so "hdlr" has to be visited before "stsd".
    const bool sound = track.handler == four_cc("soun");
    const bool visual = track.handler == four_cc("vide");
    if (sound) read_sound_entry(c, track);
    if (visual) read_visual_entry(c, track);
    if (track.handler == four_cc("tmcd")) read_timecode_entry(c, track);
    if (c.cut_short()) return c.status();
    if (sound || visual) return read_entry_children(c.rest(), track);
    return {};
}

bool is_container(std::uint32_t t) {
    return t == four_cc("edts") || t == four_cc("mdia") || t == four_cc("minf") || t == four_cc("stbl");
}

// Boxes of types not listed here are stepped over by their size, without loading their payload.
bool is_read(std::uint32_t t) {
    constexpr std::uint32_t kRead[] = {four_cc("tkhd"), four_cc("mdhd"), four_cc("hdlr"), four_cc("elst"),
                                       four_cc("stts"), four_cc("ctts"), four_cc("stss"), four_cc("stsc"),
                                       four_cc("stsz"), four_cc("stco"), four_cc("co64"), four_cc("stsd")};
    for (std::uint32_t r : kRead)
        if (r == t) return true;
    return false;
}

// One box read whole, parsed into the track.
Step read_track_box(std::uint32_t t, std::uint32_t parent, std::span<const std::uint8_t> payload,
                    const MediaLimits& limits, BoxTrack& track) {
    PayloadCursor c(payload);
    // Starts out as success, so the cases that do not assign it are judged by `c.status()` alone.
    Step step;
    switch (t) {
        case four_cc("tkhd"):
            if (payload.empty()) return tl::unexpected(cut_short_error());
            read_tkhd(c, track);
            break;
        case four_cc("mdhd"): read_mdhd(c, track); break;
        case four_cc("hdlr"):
            if (payload.size() < 8) return tl::unexpected(cut_short_error());
            c.skip(8);
            // Only the media handler names the track's kind; QuickTime's data handler in
            // "minf" does not.
            if (const std::uint32_t handler = c.u32(); parent == four_cc("mdia") && !c.cut_short())
                track.handler = handler;
            return c.status();
        case four_cc("elst"): step = read_elst(c, track, limits); break;
        case four_cc("stts"):
            // Cleared first, so a repeated box replaces the earlier table instead of adding to it.
            // The other tables do the same.
            track.time_to_sample.clear();
            step = read_table(c, 8, limits, [&] {
                const std::uint32_t count = c.u32();
                track.time_to_sample.push_back({count, c.u32()});
            });
            break;
        case four_cc("ctts"):
            track.composition_offsets.clear();
            step = read_table(c, 8, limits, [&] {
                const std::uint32_t count = c.u32();
                // Offsets are read as signed, so a frame may be shown earlier than its decode
                // time.
                track.composition_offsets.push_back({count, std::int32_t(c.u32())});
            });
            break;
        case four_cc("stss"):
            // Makes the list present even when it has no entries. An empty list differs from a
            // missing box, which in this format means that every sample is a sync sample.
            track.sync_samples.emplace();
            step = read_table(c, 4, limits, [&] { track.sync_samples->push_back(c.u32()); });
            break;
        case four_cc("stsc"):
            track.sample_to_chunk.clear();
            step = read_table(c, 12, limits, [&] {
                const std::uint32_t first = c.u32();
                const std::uint32_t per_chunk = c.u32();
                c.skip(4);
                track.sample_to_chunk.push_back({first, per_chunk});
            });
            break;
        case four_cc("stsz"): step = read_stsz(c, track, limits); break;
        case four_cc("stco"):
            track.chunk_offsets.clear();
            // 32-bit offsets are widened into the same list that "co64" fills, so later code sees
            // one form.
            step = read_table(c, 4, limits, [&] { track.chunk_offsets.push_back(c.u32()); });
            break;
        case four_cc("co64"):
            track.chunk_offsets.clear();
            step = read_table(c, 8, limits, [&] { track.chunk_offsets.push_back(c.u64()); });
            break;
        // Takes whatever has no case above, which is only "stsd" as long as `is_read` lists no
        // other type. A type added there needs its own case here.
        default: return read_stsd(payload, track);
    }
    if (!step) return step;
    return c.status();
}

// Lives for the walk of a single "trak" and holds references only. Containers are entered
// recursively with their own type passed as `parent`; other boxes are either parsed into the track
// or passed over.
class TrackVisitor {
public:
    TrackVisitor(ByteSource& file, WalkState& state, BoxTrack& track) : file_(file), state_(state), track_(track) {}

    Step visit(const BoxHeader& box, std::uint32_t parent, std::uint64_t depth) {
        if (is_container(box.type))
            return walk_children(file_, box, depth + 1, state_,
                                 [&](const BoxHeader& child) { return visit(child, box.type, depth + 1); });
        if (!is_read(box.type)) return {};
        auto payload = read_box_payload(file_, box, state_.limits.max_box_bytes);
        if (!payload) return tl::unexpected(std::move(payload.error()));
        return read_track_box(box.type, parent, *payload, state_.limits, track_);
    }

private:
    ByteSource& file_;
    WalkState& state_;
    BoxTrack& track_;
};

Step read_mvhd(ByteSource& file, const BoxHeader& box, const MediaLimits& limits, BoxSummary& summary) {
    auto payload = read_box_payload(file, box, limits.max_box_bytes);
    if (!payload) return tl::unexpected(std::move(payload.error()));
    PayloadCursor c(*payload);
    const auto [timescale, duration] = timescale_and_duration(c, full_box_version(c));
    // Checked before the summary is written, so a short header leaves both movie fields untouched.
    if (c.cut_short()) return c.status();
    summary.movie_timescale = timescale;
    summary.movie_duration = duration;
    return {};
}

Step read_movie(ByteSource& file, const BoxHeader& moov, WalkState& state, BoxSummary& summary) {
    std::vector<BoxTrack> tracks;
    // Tracks gather in a local list and reach the summary only after the whole walk succeeds. If a
    // file has a second "moov", its tracks replace the first one's.
    Step walked = walk_children(file, moov, 1, state, [&](const BoxHeader& child) -> Step {
        if (child.type == four_cc("mvhd")) return read_mvhd(file, child, state.limits, summary);
        if (child.type != four_cc("trak")) return {};
        if (tracks.size() >= state.limits.max_tracks) return tl::unexpected(over_limit("too many tracks"));
        BoxTrack track;
        TrackVisitor visitor(file, state, track);
        // Children of "trak" are at depth 2, which puts "minf" at 3, "stbl" at 4 and the sample
        // tables at 5. A `max_box_depth` below 5 therefore refuses files that have such tables.
        Step inner =
            walk_children(file, child, 2, state, [&](const BoxHeader& b) { return visitor.visit(b, child.type, 2); });
        if (!inner) return inner;
        tracks.push_back(std::move(track));
        return {};
    });
    if (!walked) return walked;
    summary.tracks = std::move(tracks);
    return {};
}

}  // namespace

// Reads big-endian, so the bytes 01 02 give 258. A read that does not fit consumes nothing,
// returns 0 and marks the cursor, after which all further reads and skips fail too.
std::uint64_t PayloadCursor::number(std::size_t bytes) {
    if (cut_short_ || left() < bytes) {
        cut_short_ = true;
        return 0;
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < bytes; ++i) v = v << 8 | bytes_[pos_ + i];
    pos_ += bytes;
    return v;
}

void PayloadCursor::skip(std::uint64_t n) {
    if (cut_short_ || left() < n) {
        cut_short_ = true;
        return;
    }
    // `n` is at most `left()` here, so the narrowing loses nothing.
    pos_ += std::size_t(n);
}

tl::expected<void, MediaError> PayloadCursor::status() const {
    if (cut_short_) return tl::unexpected(cut_short_error());
    return {};
}

// Reads a count and proves it before the caller reserves or loops. `entry_size` must not be 0, as
// it is the divisor.
tl::expected<std::uint32_t, MediaError> read_entry_count(PayloadCursor& cursor, std::uint64_t entry_size,
                                                         std::uint64_t max_entries) {
    const std::uint32_t count = cursor.u32();
    if (cursor.cut_short()) return tl::unexpected(cut_short_error());
    if (count > max_entries) return tl::unexpected(over_limit("a sample table has too many entries"));
    // Compares whole entries: 100 bytes left hold 8 entries of 12 bytes, so a count of 9 is
    // refused.
    if (cursor.left() / entry_size < count) return tl::unexpected(damaged("a sample table is shorter than its count"));
    return count;
}

// An empty optional means the range is used up, while an error means a header that cannot be
// right. `end` is the end of the enclosing box, so a child can't reach beyond its parent.
tl::expected<std::optional<BoxHeader>, MediaError> read_box_header(ByteSource& file, std::uint64_t offset,
                                                                   std::uint64_t end) {
    const std::uint64_t remaining = offset < end ? end - offset : 0;
    if (remaining < 8) return std::optional<BoxHeader>();
    std::uint8_t raw[16];
    if (auto r = file.read_exact(offset, std::span(raw, 8)); !r) return tl::unexpected(std::move(r.error()));
    PayloadCursor c(std::span<const std::uint8_t>(raw, 8));
    std::uint64_t size = c.u32();
    const std::uint32_t type = c.u32();
    std::uint64_t header = 8;
    if (size == 0) {
        // Size 0 stands for a box that runs to the end of its range.
        size = remaining;
    } else if (size == 1) {
        if (remaining < 16) return tl::unexpected(cut_short_error());
        if (auto r = file.read_exact(offset + 8, std::span(raw + 8, 8)); !r)
            return tl::unexpected(std::move(r.error()));
        // The 64-bit size follows the type and counts the 16 header bytes as well.
        size = PayloadCursor(std::span<const std::uint8_t>(raw + 8, 8)).u64();
        header = 16;
    }
    // A size equal to the header is a valid empty box. The upper bound also keeps the sums of
    // offset and size from overflowing.
    if (size < header || size > remaining)
        return tl::unexpected(damaged(fmt::format("box {} has an impossible size", four_cc_text(type))));
    return BoxHeader{offset + header, size - header, type};
}

tl::expected<std::vector<std::uint8_t>, MediaError> read_box_payload(ByteSource& file, const BoxHeader& box,
                                                                     std::uint64_t max_box_bytes) {
    // Tested before the allocation, because the size comes from the file.
    if (box.payload_size > max_box_bytes)
        return tl::unexpected(over_limit(fmt::format("box {} is too large to read", four_cc_text(box.type))));
    std::vector<std::uint8_t> bytes(box.payload_size);
    if (auto r = file.read_exact(box.payload_offset, bytes); !r) return tl::unexpected(std::move(r.error()));
    return bytes;
}

tl::expected<BoxSummary, MediaError> read_movie_boxes(ByteSource& file, std::uint64_t file_size,
                                                      const MediaLimits& limits) {
    WalkState state{limits};
    BoxSummary summary;
    bool movie = false;
    Step top = walk_range(file, 0, file_size, state, [&](const BoxHeader& box) -> Step {
        // A brand box with under 4 bytes of payload is ignored, not treated as damage.
        if (box.type == four_cc("ftyp") && box.payload_size >= 4) {
            auto payload = read_box_payload(file, box, limits.max_box_bytes);
            if (!payload) return tl::unexpected(std::move(payload.error()));
            summary.major_brand = PayloadCursor(*payload).u32();
            return {};
        }
        if (box.type != four_cc("moov")) return {};
        movie = true;
        return read_movie(file, box, state, summary);
    });
    if (!top) return tl::unexpected(std::move(top.error()));
    if (!movie) return tl::unexpected(damaged("the file has no movie header (moov)"));
    return summary;
}

}  // namespace media_core
