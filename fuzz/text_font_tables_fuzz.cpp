// The text engine's font table readers over any bytes: read as a font file (collection
// members, table directories, family names, metrics, attributes, variation axes, colour
// tables, the character map and lookups in it) and as a bare character-map subtable.
// Nothing in the bytes may crash a reader, hang it or make it read out of bounds.

#include <cstddef>
#include <cstdint>
#include <span>

#include "charmap.hpp"
#include "colour_tables.hpp"
#include "face_tables.hpp"
#include "font_scan.hpp"
#include "name_table.hpp"
#include "sfnt_directory.hpp"
#include "text-engine/style_span.hpp"

namespace {

constexpr char32_t kProbes[] = {0, U'A', 0xE9, 0xFF, 0x3042, 0xF041, 0xFFFF, 0x1F600, 0x10FFFF};

void probe(const text::CharmapSubtable& subtable) {
    for (char32_t c : kProbes) {
        (void)text::charmap_lookup(subtable, c);
        (void)text::charmap_covers(c, subtable);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const text::FontBytes file(std::span<const std::uint8_t>(data, size));
    (void)text::scan_font_file(file);
    for (const text::FaceLocation& face : text::face_locations(file)) {
        const auto directory = text::read_face_directory(file, face.offset);
        if (!directory) continue;
        (void)text::read_face_metrics(file, *directory);
        (void)text::is_colour_face(file, *directory);
        if (const auto names = directory->table(file, text::font_tag("name"))) (void)text::family_names(*names);
        if (const auto charmap = text::choose_charmap(file, *directory)) probe(text::charmap_subtable(file, *charmap));
    }
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    probe({file.from(1), (flags & 1) != 0, (flags & 2) != 0});
    return 0;
}
