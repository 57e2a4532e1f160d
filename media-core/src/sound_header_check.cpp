/*
 * Refuses a WAVE or AIFF file whose format chunk names a channel count or sample width out of
 * range. The form tag picks the byte order and field offsets, a walk over the chunks finds the
 * format chunk, and its two fields are then checked. Bytes of another format, or ones that end
 * before the format chunk begins, pass as success, so success does not prove that the fields were
 * seen.
 */
#include <fmt/format.h>

#include <cstring>

#include "media-core/decode_audio.hpp"

namespace media_core {

namespace {

std::uint32_t read32(const std::uint8_t* p, bool big) {
    return big ? std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]
               : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}
std::uint16_t read16(const std::uint8_t* p, bool big) {
    return big ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[1] << 8 | p[0]);
}

// The caller must make sure that four bytes exist from `at` on.
bool tag_is(std::span<const std::uint8_t> head, std::size_t at, const char* tag) {
    return std::memcmp(head.data() + at, tag, 4) == 0;
}

struct Layout {
    bool big;
    const char* chunk;  // "fmt " or "COMM"
    std::size_t needed;  // data bytes the check reads
    std::size_t channels_at, bits_at;
    const char* short_text;
};

// No channels at all is reported as `Limit`, like too many of them.
tl::expected<void, AudioError> check_fields(std::uint64_t channels, std::uint64_t bits, const AudioLimits& limits) {
    if (channels == 0 || channels > limits.max_channels) {
        return tl::unexpected(AudioError::of(AudioError::Kind::Limit, fmt::format("{} channels", channels)));
    }
    if (bits < 1 || bits > 64) {
        return tl::unexpected(AudioError::of(AudioError::Kind::Damaged, fmt::format("{} bits per sample", bits)));
    }
    return {};
}

tl::expected<void, AudioError> walk(std::span<const std::uint8_t> head, const Layout& layout,
                                    const AudioLimits& limits) {
    std::uint64_t at = 12;
    // The first test keeps the subtraction from wrapping once a large chunk size has carried `at`
    // past the end.
    while (at <= head.size() && head.size() - at >= 8) {
        const std::uint64_t size = read32(head.data() + at + 4, layout.big);
        if (tag_is(head, std::size_t(at), layout.chunk)) {
            const std::uint64_t data = at + 8;
            if (head.size() - data < layout.needed) {
                return tl::unexpected(AudioError::of(AudioError::Kind::Damaged, layout.short_text));
            }
            const std::uint8_t* p = head.data() + data;
            return check_fields(read16(p + layout.channels_at, layout.big), read16(p + layout.bits_at, layout.big),
                                limits);
        }
        // Chunks are padded to an even length: one at 12 with 5 data bytes is followed by one at
        // 12 + 8 + 5 + 1 = 26.
        at = at + 8 + size + (size & 1);  // at most 2^32 past the buffer, no wrap in 64 bits
    }
    return {};
}

}  // namespace

tl::expected<void, AudioError> check_sound_header(std::span<const std::uint8_t> head, const AudioLimits& limits) {
    // Twelve bytes cover both tags read below, at 0 and at 8.
    if (head.size() < 12) return {};
    if ((tag_is(head, 0, "RIFF") || tag_is(head, 0, "RF64")) && tag_is(head, 8, "WAVE")) {
        return walk(head, {false, "fmt ", 16, 2, 14, "short format chunk"}, limits);
    }
    if (tag_is(head, 0, "FORM") && (tag_is(head, 8, "AIFF") || tag_is(head, 8, "AIFC"))) {
        return walk(head, {true, "COMM", 8, 0, 6, "short COMM chunk"}, limits);
    }
    return {};
}

}  // namespace media_core
