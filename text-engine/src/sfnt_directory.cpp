/*
 * Finds the faces inside a font file and reads where one face's tables lie. face_locations yields
 * header offsets, read_face_directory turns such an offset into table records, and
 * FaceDirectory::table cuts a table's bytes out of the file. The directory holds numbers and no
 * font bytes, so table() must be given the same file the directory was read from.
 */
#include "sfnt_directory.hpp"

#include <algorithm>

#include "text-engine/style_span.hpp"

namespace text_engine {

namespace {

bool is_sfnt_version(std::uint32_t v) { return v == 0x00010000u || v == font_tag("OTTO") || v == font_tag("true"); }

}  // namespace

const TableRecord* FaceDirectory::find(std::uint32_t tag) const {
    const auto it = std::find_if(tables.begin(), tables.end(), [&](const TableRecord& t) { return t.tag == tag; });
    return it == tables.end() ? nullptr : &*it;
}

std::optional<FontBytes> FaceDirectory::table(const FontBytes& file, std::uint32_t tag) const {
    const TableRecord* record = find(tag);
    // Besides rejecting a table with no bytes in the file, this keeps the subtraction below from
    // wrapping. A record at offset 90 with length 20 in a 100-byte file yields 10 bytes.
    if (!record || record->offset >= file.size()) return std::nullopt;
    const std::size_t length = std::min<std::size_t>(record->length, file.size() - record->offset);
    return file.slice(record->offset, length);
}

std::vector<FaceLocation> face_locations(const FontBytes& file) {
    const auto version = file.u32(0);
    if (!version) return {};
    if (is_sfnt_version(*version)) return {FaceLocation{0, 0}};
    if (*version != font_tag("ttcf")) return {};
    const auto count = file.u32(8);
    // Each member needs a 4-byte offset: a count the file cannot hold is cut to what it holds.
    if (!count) return {};
    // The count at bytes 8 to 11 was read, so the file has at least 12 bytes and this cannot wrap.
    // A 30-byte file fits (30 - 12) / 4 = 4 members.
    const std::size_t fits = (file.size() - 12) / 4;
    const std::size_t n = std::min<std::size_t>(*count, fits);
    std::vector<FaceLocation> faces;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t at = *file.u32(12 + 4 * i);
        const auto member = file.u32(at);
        // The index stays the member's place in the collection, so a skipped member leaves a gap
        // in the numbering.
        if (member && is_sfnt_version(*member)) faces.push_back({static_cast<std::uint32_t>(i), at});
    }
    return faces;
}

std::optional<FaceDirectory> read_face_directory(const FontBytes& file, std::uint32_t offset) {
    const auto count = file.u16(std::size_t{offset} + 4);
    if (!count) return std::nullopt;
    const std::size_t records = std::size_t{offset} + 12;
    // One check covers the whole array of 16-byte records, which is why the reads in the loop are
    // dereferenced without a test.
    if (!file.has(records, std::size_t{*count} * 16)) return std::nullopt;
    FaceDirectory directory;
    directory.tables.reserve(*count);
    for (std::size_t i = 0; i < *count; ++i) {
        const std::size_t at = records + 16 * i;
        directory.tables.push_back({*file.u32(at), *file.u32(at + 8), *file.u32(at + 12)});
    }
    return directory;
}

}  // namespace text_engine
