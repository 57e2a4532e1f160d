/*
 * Assembles font data in memory from plain values, so that a test can state exactly which bytes a
 * reader gets. The table functions each fill a ByteWriter and return its bytes, and sfnt_file puts
 * such byte vectors behind a table directory. Values are written as given: ranges, sorting and
 * consistency are up to the caller, which also makes malformed tables possible. Checksums and the
 * header fields meant for binary search are zero.
 */
#pragma once
// Builds small font files and tables byte by byte, big-endian, for the table reader tests.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "font_bytes.hpp"
#include "text-engine/style_span.hpp"

namespace text_engine::testing {

class ByteWriter {
public:
    ByteWriter& u8(std::uint32_t v) {
        // The cast keeps the low eight bits, which lets u16 and u32 pass values on unmasked:
        // u16(0x1234) writes 0x12, then 0x34.
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    ByteWriter& u16(std::uint32_t v) { return u8(v >> 8).u8(v); }
    ByteWriter& u32(std::uint32_t v) { return u16(v >> 16).u16(v); }
    ByteWriter& raw(const std::vector<std::uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    ByteWriter& zeros(std::size_t n) {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
    FontBytes view() const { return FontBytes(bytes); }
    std::vector<std::uint8_t> bytes;
};

// A single-font sfnt file holding `tables` (tag -> bytes), in tag order.
inline std::vector<std::uint8_t> sfnt_file(const std::map<std::string, std::vector<std::uint8_t>>& tables) {
    ByteWriter w;
    w.u32(0x00010000).u16(static_cast<std::uint32_t>(tables.size())).u16(0).u16(0).u16(0);
    // Table data starts after the 12-byte header and 16 bytes for each directory record, at 44 for
    // two tables.
    std::uint32_t offset = 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (const auto& [tag, bytes] : tables) {
        // Tags need at least four characters; shorter ones have to be padded with spaces by the
        // caller.
        const char name[5] = {tag[0], tag[1], tag[2], tag[3], 0};
        w.u32(font_tag(name)).u32(0).u32(offset).u32(static_cast<std::uint32_t>(bytes.size()));
        // Tables follow each other without padding, so a 3-byte table moves the next one by 3.
        offset += static_cast<std::uint32_t>(bytes.size());
    }
    // Same map, same order as the directory above, which is what makes the recorded offsets true.
    for (const auto& [tag, bytes] : tables) w.raw(bytes);
    return w.bytes;
}

// A format-4 subtable of segments (start, end, delta, range offset); the array follows.
struct Segment {
    // With a range offset of 0 the glyph is the character plus delta, modulo 65536, so a negative
    // delta is given as its complement: 65474 takes character 65 to glyph 3. Other range offsets
    // count bytes from their own place in the table; 2 in the last segment reaches the first entry
    // of the array.
    std::uint16_t start, end, delta, range_offset;
};
inline std::vector<std::uint8_t> format4(const std::vector<Segment>& segments,
                                         const std::vector<std::uint16_t>& glyphs = {}) {
    const auto seg_x2 = static_cast<std::uint32_t>(segments.size() * 2);
    ByteWriter w;
    // The length field stays 0. No closing segment for 0xFFFF is added either; a test that needs
    // one lists it.
    w.u16(4).u16(0).u16(0).u16(seg_x2).u16(0).u16(0).u16(0);
    for (const Segment& s : segments) w.u16(s.end);
    // The format has a reserved word between the end and start codes; without it every later array
    // would be read two bytes off.
    w.u16(0);
    for (const Segment& s : segments) w.u16(s.start);
    for (const Segment& s : segments) w.u16(s.delta);
    for (const Segment& s : segments) w.u16(s.range_offset);
    for (std::uint16_t g : glyphs) w.u16(g);
    return w.bytes;
}

// A format-12 or 13 subtable of groups (start, end, glyph).
inline std::vector<std::uint8_t> format12(std::uint16_t format,
                                          const std::vector<std::array<std::uint32_t, 3>>& groups) {
    ByteWriter w;
    // The length is filled in here: 16 bytes of header and 12 for each group, so 40 for two
    // groups.
    w.u16(format)
        .u16(0)
        .u32(16 + 12 * static_cast<std::uint32_t>(groups.size()))
        .u32(0)
        .u32(static_cast<std::uint32_t>(groups.size()));
    for (const auto& g : groups) w.u32(g[0]).u32(g[1]).u32(g[2]);
    return w.bytes;
}

// A "name" table of (platform, encoding, language, name id, encoded bytes) records.
struct NameRecordSpec {
    std::uint16_t platform, encoding, language, name_id;
    std::vector<std::uint8_t> bytes;
};
inline std::vector<std::uint8_t> name_table(const std::vector<NameRecordSpec>& records) {
    ByteWriter w;
    const auto count = static_cast<std::uint32_t>(records.size());
    // The third field is where the strings begin, after 6 bytes of header and 12 for each record.
    w.u16(0).u16(count).u16(6 + 12 * count);
    // String offsets count from the start of the string area, not of the table, hence from 0.
    std::uint32_t offset = 0;
    for (const NameRecordSpec& r : records) {
        w.u16(r.platform)
            .u16(r.encoding)
            .u16(r.language)
            .u16(r.name_id)
            .u16(static_cast<std::uint32_t>(r.bytes.size()))
            .u16(offset);
        offset += static_cast<std::uint32_t>(r.bytes.size());
    }
    for (const NameRecordSpec& r : records) w.raw(r.bytes);
    return w.bytes;
}

inline std::vector<std::uint8_t> utf16be(const std::u16string& s) {
    ByteWriter w;
    // Surrogates are written as they come, so a character past U+FFFF takes four bytes.
    for (char16_t c : s) w.u16(c);
    return w.bytes;
}

}  // namespace text_engine::testing
