#pragma once
// The MPEG-4 / QuickTime box tree, walked straight from the file with exact reads. From
// the movie box it keeps, per track, the header values, the first sample description and
// the sample tables. Every count and size read from the file passes `MediaLimits` before
// anything of that size is allocated; media data is never read.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "media-core/byte_source.hpp"
#include "media-core/media_error.hpp"
#include "media-core/media_limits.hpp"
#include "media-core/probe_records.hpp"
#include "platform/expected.hpp"

namespace media_core {

struct BoxHeader {
    std::uint64_t payload_offset = 0;  // just after the header
    std::uint64_t payload_size = 0;
    std::uint32_t type = 0;  // four-character code
};

// A box payload in memory with a read position; numbers are big-endian. A read past the
// end gives 0 and marks the cursor cut short for good; `status` then fails with "a box is
// cut short", and whoever parsed the box returns that.
class PayloadCursor {
public:
    explicit PayloadCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t u8() { return std::uint8_t(number(1)); }
    std::uint16_t u16() { return std::uint16_t(number(2)); }
    std::uint32_t u32() { return std::uint32_t(number(4)); }
    std::uint64_t u64() { return number(8); }
    void skip(std::uint64_t n);

    std::uint64_t left() const { return bytes_.size() - pos_; }
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(pos_); }
    bool cut_short() const { return cut_short_; }
    tl::expected<void, MediaError> status() const;

private:
    std::uint64_t number(std::size_t bytes);
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool cut_short_ = false;
};

// A u32 table count: above `max_entries` is `Limit` "a sample table has too many
// entries"; fewer than entry_size × count bytes after it is `Damaged` "a sample table is
// shorter than its count".
tl::expected<std::uint32_t, MediaError> read_entry_count(PayloadCursor& cursor, std::uint64_t entry_size,
                                                         std::uint64_t max_entries);

struct TimecodeEntry {
    std::uint32_t timescale = 0;
    std::uint32_t frame_duration = 0;
    std::uint8_t frames_per_second = 0;
    bool drop_frame = false;
};

struct SttsEntry {
    std::uint32_t count = 0;
    std::uint32_t delta = 0;
};
struct CttsEntry {
    std::uint32_t count = 0;
    std::int32_t offset = 0;
};
struct StscEntry {
    std::uint32_t first_chunk = 0;
    std::uint32_t samples_per_chunk = 0;
};

struct BoxTrack {
    std::uint32_t track_id = 0;
    std::array<std::int32_t, 9> matrix{};  // a, b, u, c, d, v, x, y, w
    std::uint32_t handler = 0;
    std::uint32_t media_timescale = 0;
    std::uint64_t media_duration = 0;
    std::optional<std::string> language;
    std::int64_t media_start = 0;
    std::uint32_t sample_format = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::optional<std::uint16_t> depth;
    std::uint32_t channels = 0;
    std::uint32_t sample_rate = 0;
    std::optional<ColorDescription> color;
    std::optional<PixelAspect> pixel_aspect;
    std::optional<TimecodeEntry> timecode_entry;
    std::vector<SttsEntry> time_to_sample;
    std::vector<CttsEntry> composition_offsets;
    std::optional<std::vector<std::uint32_t>> sync_samples;  // absent: every sample is a key
    std::vector<StscEntry> sample_to_chunk;
    std::uint32_t constant_sample_size = 0;
    std::uint32_t sample_count = 0;
    std::vector<std::uint32_t> sample_sizes;
    std::vector<std::uint64_t> chunk_offsets;
};

struct BoxSummary {
    std::vector<BoxTrack> tracks;  // file order
    std::uint32_t movie_timescale = 0;
    std::uint64_t movie_duration = 0;
    std::uint32_t major_brand = 0;  // 0 without "ftyp"
    std::optional<Timecode> timecode;  // added by the probe
};

// The box at `offset` inside a range ending at `end`; none when fewer than 8 bytes remain.
tl::expected<std::optional<BoxHeader>, MediaError> read_box_header(ByteSource& file, std::uint64_t offset,
                                                                   std::uint64_t end);
// The whole payload; above `max_box_bytes` is `Limit` "box {} is too large to read".
tl::expected<std::vector<std::uint8_t>, MediaError> read_box_payload(ByteSource& file, const BoxHeader& box,
                                                                     std::uint64_t max_box_bytes);

tl::expected<BoxSummary, MediaError> read_movie_boxes(ByteSource& file, std::uint64_t file_size,
                                                      const MediaLimits& limits);

}  // namespace media_core
