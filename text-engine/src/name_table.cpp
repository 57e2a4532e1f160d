/*
 * Scans a name table for the records of one name id, then decodes their strings to UTF-8 with a
 * decoder picked by platform and encoding. The scan runs for id 16 and, only if that finds no
 * record, again for id 1. The preferred record is decoded ahead of the rest, and an empty
 * decoding, which also stands for an unsupported encoding, is dropped.
 */
#include "name_table.hpp"

#include <cstdint>

#include "mac_roman.hpp"
#include "platform/utf8.hpp"

namespace text_engine {

namespace {

struct NameRecord {
    std::uint16_t platform = 0;
    std::uint16_t encoding = 0;
    std::uint16_t language = 0;
    std::uint16_t name_id = 0;
    FontBytes bytes;
};

std::string decode_utf16be(const FontBytes& bytes) {
    std::string out;
    // An odd trailing byte is dropped, since a unit is read only when both its bytes are there.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t unit = *bytes.u16(at);
        if (unit >= 0xD800 && unit < 0xDC00) {
            const auto low = bytes.u16(at + 2);
            if (low && *low >= 0xDC00 && *low < 0xE000) {
                // For example 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (*low - 0xDC00);
                at += 2;
            } else {
                // Only the lone high surrogate is replaced; the unit after it is decoded in its
                // own right next.
                unit = 0xFFFD;
            }
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            unit = 0xFFFD;
        }
        platform::append_utf8(out, unit);
    }
    return out;
}

std::string decode_mac_roman(const FontBytes& bytes) {
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); ++at) platform::append_utf8(out, mac_roman_char(*bytes.u8(at)));
    return out;
}

// UTF-16 for Unicode and Windows Unicode records, Mac OS Roman for Macintosh Roman ones.
std::string decode(const NameRecord& r) {
    const bool utf16 = r.platform == 0 || (r.platform == 3 && (r.encoding == 0 || r.encoding == 1 || r.encoding == 10));
    if (utf16) return decode_utf16be(r.bytes);
    if (r.platform == 1 && r.encoding == 0) return decode_mac_roman(r.bytes);
    return {};
}

std::vector<NameRecord> records_with_id(const FontBytes& table, std::uint16_t name_id) {
    std::vector<NameRecord> found;
    const auto count = table.u16(2);
    const auto strings = table.u16(4);
    if (!count || !strings) return found;
    for (std::size_t i = 0; i < *count; ++i) {
        // Records of 12 bytes follow a 6-byte header, so record 2 starts at 30.
        const std::size_t at = 6 + 12 * i;
        // A table cut short still yields the records before the cut.
        if (!table.has(at, 12)) break;
        if (*table.u16(at + 6) != name_id) continue;
        const auto bytes = table.slice(std::size_t{*strings} + *table.u16(at + 10), *table.u16(at + 8));
        if (!bytes) continue;
        found.push_back({*table.u16(at), *table.u16(at + 2), *table.u16(at + 4), name_id, *bytes});
    }
    return found;
}

std::size_t preferred_record(const std::vector<NameRecord>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].language == 0x0409) return i;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].language == 0) return i;
    }
    // Index 0 exists because family_names returns early on an empty list.
    return 0;
}

}  // namespace

std::vector<std::string> family_names(const FontBytes& name_table) {
    auto records = records_with_id(name_table, 16);
    if (records.empty()) records = records_with_id(name_table, 1);
    std::vector<std::string> names;
    if (records.empty()) return names;
    const std::size_t first = preferred_record(records);
    if (auto name = decode(records[first]); !name.empty()) names.push_back(std::move(name));
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i == first) continue;
        if (auto name = decode(records[i]); !name.empty()) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace text_engine
