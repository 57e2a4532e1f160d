/*
 * Finds the glyph for a character in a font's "cmap" table. choose_charmap ranks the encoding
 * records and returns where the best subtable lies; charmap_lookup and charmap_covers then turn
 * the character into the subtable's code and branch on the format number in its first 16-bit word.
 * Symbol subtables get a second try at 0xF000 plus the code. Reads yield an optional; where the
 * code dereferences one directly, an earlier `has` call has checked the range.
 */
#include "charmap.hpp"

#include <array>
#include <utility>

#include "mac_roman.hpp"
#include "text-engine/style_span.hpp"

namespace text_engine {

namespace {

// Symbol fonts conventionally keep their characters at U+F000 to U+F0FF, so code 0x41 is tried
// again as 0xF041.
constexpr char32_t kSymbolBase = 0xF000;

// The byte of the encoding's upper half (0x80 to 0xFF) whose character equals the low 16 bits
// of `c`; nothing when none does.
std::optional<std::uint8_t> mac_roman_upper_byte(char32_t c) {
    const char32_t low = c & 0xFFFF;
    if (low <= 0x7F) return std::nullopt;
    return mac_roman_byte(low);
}

// What a Mac Roman subtable is asked for: the character itself up to U+007F, else its byte
// in the upper half, or 0.
char32_t mac_roman_code(char32_t c) {
    if (c <= 0x7F) return c;
    return mac_roman_upper_byte(c).value_or(0);
}

// The segment of a format-4 subtable holding `c`, and its index.
struct Format4Segment {
    std::size_t index = 0;
    std::uint16_t start = 0;
};

// Segments are sorted by end code. With ends 0x5A, 0x7A and 0xFFFF, c = 0x61 selects index 1, and
// the start code then decides whether c lies in the segment or in the gap before it. Start codes
// begin at 16 + seg_x2 rather than 14, since two padding bytes follow the end codes.
std::optional<Format4Segment> format4_segment(const FontBytes& t, char32_t c, std::size_t seg_count) {
    const std::size_t seg_x2 = seg_count * 2;
    std::size_t lo = 0, hi = seg_count;
    while (lo < hi) {  // first segment whose end code is at least c
        const std::size_t mid = lo + (hi - lo) / 2;
        const auto end = t.u16(14 + 2 * mid);
        if (!end) return std::nullopt;
        if (*end < c) lo = mid + 1;
        else hi = mid;
    }
    if (lo == seg_count) return std::nullopt;
    const auto start = t.u16(16 + seg_x2 + 2 * lo);
    if (!start || *start > c) return std::nullopt;
    return Format4Segment{lo, *start};
}

std::optional<std::uint32_t> format4_lookup(const FontBytes& t, char32_t c) {
    if (c > 0xFFFF) return std::nullopt;
    const auto seg_x2_word = t.u16(6);
    if (!seg_x2_word) return std::nullopt;
    const std::size_t seg_count = *seg_x2_word / 2;
    if (seg_count == 0) return std::nullopt;
    // Doubled again from the halved count, so that an odd stored value cannot shift the arrays
    // read below.
    const std::size_t seg_x2 = seg_count * 2;
    const auto seg = format4_segment(t, c, seg_count);
    if (!seg) return std::nullopt;
    const auto delta = t.u16(16 + 2 * seg_x2 + 2 * seg->index);
    const auto range_offset = t.u16(16 + 3 * seg_x2 + 2 * seg->index);
    if (!delta || !range_offset) return std::nullopt;
    // Delta works modulo 65536 and so can act as a negative number: 0xFFE3 + 0x41 = 0x10024, which
    // leaves glyph 0x24.
    if (*range_offset == 0) return (*delta + c) & 0xFFFFu;
    // The range offset counts bytes from its own place in the offset array. Subtracting the words
    // left in that array makes the index relative to the glyph array behind it: with 4 segments,
    // index 2, range offset 8 and c three past the start, 4 + 3 - 2 = 5.
    const std::int64_t index = std::int64_t{*range_offset / 2} + (std::int64_t{c} - seg->start) -
                               (static_cast<std::int64_t>(seg_count) - static_cast<std::int64_t>(seg->index));
    if (index < 0) return std::nullopt;
    const auto value = t.u16(16 + 4 * seg_x2 + 2 * static_cast<std::size_t>(index));
    // A stored 0 means no glyph and must be tested before delta is added, which would turn it into
    // some other glyph's number.
    if (!value || *value == 0) return std::nullopt;
    return (*delta + *value) & 0xFFFFu;
}

// First code and entry count of a trimmed table (format 6: 16-bit fields, format 10: 32-bit).
std::optional<std::pair<std::uint64_t, std::uint64_t>> trimmed_range(const FontBytes& t, std::uint16_t format) {
    if (format == 6) {
        const auto first = t.u16(6), count = t.u16(8);
        if (!first || !count) return std::nullopt;
        return std::pair<std::uint64_t, std::uint64_t>{*first, *count};
    }
    const auto first = t.u32(12), count = t.u32(16);
    if (!first || !count) return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>{*first, *count};
}

// The glyph of `c` in a trimmed table, or only whether it is in range.
std::optional<std::uint32_t> trimmed_lookup(const FontBytes& t, std::uint16_t format, char32_t c, bool read_glyph) {
    const auto range = trimmed_range(t, format);
    if (!range) return std::nullopt;
    const auto [first, count] = *range;
    const std::size_t array_at = format == 6 ? 10 : 20;
    // The sum is taken in 64 bits, so a large start and count cannot wrap. The whole glyph array
    // must be present, even when the one entry wanted would be.
    if (c < first || c >= first + count || !t.has(0, array_at + 2 * count)) return std::nullopt;
    // A placeholder for callers that test only the range; it is not a glyph number.
    if (!read_glyph) return 0;
    return *t.u16(array_at + 2 * (c - first));
}

// The group of a format-12 or 13 subtable holding `c`: its start code and glyph.
std::optional<std::pair<std::uint32_t, std::uint32_t>> group_lookup(const FontBytes& t, char32_t c) {
    // Widening to 64 bits before multiplying by the 12-byte group size keeps a huge count from
    // passing the length test. The search relies on groups sorted by code without overlaps.
    const auto groups = t.u32(12);
    if (!groups || *groups == 0 || !t.has(16, std::uint64_t{*groups} * 12)) return std::nullopt;
    std::size_t lo = 0, hi = *groups;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const std::size_t at = 16 + 12 * mid;
        const std::uint32_t start = *t.u32(at), end = *t.u32(at + 4);
        if (c < start) hi = mid;
        else if (c > end) lo = mid + 1;
        else return std::pair{start, *t.u32(at + 8)};
    }
    return std::nullopt;
}

std::optional<std::uint32_t> lookup_code(const FontBytes& t, char32_t c) {
    const auto format = t.u16(0);
    if (!format) return std::nullopt;
    switch (*format) {
        case 0:
            // 262 is the 6-byte header plus 256 one-byte glyph numbers.
            if (c > 255 || !t.has(0, 262)) return std::nullopt;
            return *t.u8(6 + c);
        case 4: return format4_lookup(t, c);
        case 6:
        case 10: return trimmed_lookup(t, *format, c, true);
        case 12:
        case 13: {
            const auto group = group_lookup(t, c);
            if (!group) return std::nullopt;
            // Format 12 numbers the glyphs of a group consecutively, while format 13 gives one
            // glyph to the whole group. For a group starting at 0x4E00 with glyph 100, 0x4E05 maps
            // to 105 in format 12 and to 100 in format 13.
            return *format == 12 ? group->second + (c - group->first) : group->second;
        }
        default: return std::nullopt;
    }
}

// Coverage is not the same as a nonzero glyph. A complete format 0 table covers all codes below
// 256, and the trimmed formats cover their whole range; format 4 goes through the full lookup, so
// a 0 in its glyph array is not covered.
bool covers_code(const FontBytes& t, char32_t c) {
    const auto format = t.u16(0);
    if (!format) return false;
    switch (*format) {
        case 0: return t.has(0, 262) && c < 256;
        case 4: return t.has(0, 16) && format4_lookup(t, c).has_value();
        case 6: return t.has(0, 10) && trimmed_lookup(t, 6, c, false).has_value();
        case 10: return t.has(0, 20) && trimmed_lookup(t, 10, c, false).has_value();
        case 12:
        case 13: return t.has(0, 16) && group_lookup(t, c).has_value();
        default: return false;
    }
}

// Formats that never cover but still allow the symbol retry.
bool symbol_retry_format(const FontBytes& t) {
    const auto format = t.u16(0);
    if (!format) return false;
    switch (*format) {
        case 0:
        case 2:
        case 4:
        case 6:
        case 8:
        case 10:
        case 12:
        case 13:
        case 14:
        case 15: return true;
        default: return false;
    }
}

}  // namespace

std::optional<CharmapRef> choose_charmap(const FontBytes& file, const FaceDirectory& directory) {
    static constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 10> kPreference = {{
        {3, 10},
        {0, 6},
        {0, 4},
        {3, 1},
        {0, 3},
        {0, 2},
        {0, 1},
        {0, 0},
        {3, 0},
        {1, 0},
    }};
    const TableRecord* cmap = directory.find(font_tag("cmap"));
    if (!cmap) return std::nullopt;
    const auto table = directory.table(file, font_tag("cmap"));
    if (!table) return std::nullopt;
    const auto count = table->u16(2);
    if (!count) return std::nullopt;
    // A lower rank is better. Of two records with the same key the first stays, since an equal
    // rank does not replace it.
    std::optional<std::size_t> best_rank;
    CharmapRef best;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::size_t at = 4 + 8 * i;
        // A cut-off record list ends the scan, but the best record found so far still counts.
        if (!table->has(at, 8)) break;
        const std::pair<std::uint16_t, std::uint16_t> key{*table->u16(at), *table->u16(at + 2)};
        // Record offsets count from the start of the "cmap" table; the stored one counts from the
        // start of the font data, as charmap_subtable expects.
        const std::uint64_t offset = std::uint64_t{cmap->offset} + *table->u32(at + 4);
        if (offset >= file.size()) continue;
        for (std::size_t rank = 0; rank < kPreference.size(); ++rank) {
            if (kPreference[rank] != key || (best_rank && *best_rank <= rank)) continue;
            best_rank = rank;
            best = {static_cast<std::uint32_t>(offset), key == std::pair<std::uint16_t, std::uint16_t>{3, 0},
                    key == std::pair<std::uint16_t, std::uint16_t>{1, 0}};
        }
    }
    if (!best_rank) return std::nullopt;
    return best;
}

std::optional<std::uint32_t> charmap_lookup(const CharmapSubtable& subtable, char32_t c) {
    const char32_t code = subtable.mac_roman ? mac_roman_code(c) : c;
    // The symbol retry below runs only when this finds nothing. A glyph 0 returned by format 0
    // counts as an answer and ends the search.
    if (auto glyph = lookup_code(subtable.bytes, code)) return glyph;
    if (subtable.symbol && code <= 0xFF) return lookup_code(subtable.bytes, code + kSymbolBase);
    return std::nullopt;
}

bool charmap_covers(char32_t c, const CharmapSubtable& subtable) {
    // A character Mac OS Roman lacks is not covered (its stand-in code 0 would be, in format 0).
    if (subtable.mac_roman && c > 0x7F && !mac_roman_upper_byte(c)) return false;
    // The check above has turned away characters without a Mac Roman byte, so code 0 no longer
    // stands for a missing character.
    const char32_t code = subtable.mac_roman ? mac_roman_code(c) : c;
    if (covers_code(subtable.bytes, code)) return true;
    if (!symbol_retry_format(subtable.bytes) || !subtable.symbol || code > 0xFF) return false;
    return lookup_code(subtable.bytes, code + kSymbolBase).has_value();
}

}  // namespace text_engine
