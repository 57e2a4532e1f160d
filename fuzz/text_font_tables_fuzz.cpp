// The text engine's font table readers over any bytes: read as a font file (collection
// members, table directories, family names, metrics, attributes, variation axes, colour
// tables, the character map and lookups in it) and as a bare character-map subtable; then
// the first face opened as the engine opens one (metrics, glyph map, outlines, bitmaps).
// Nothing in the bytes may crash a reader, hang it or make it read out of bounds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "charmap.hpp"
#include "colour_tables.hpp"
#include "face_handle.hpp"
#include "face_metrics.hpp"
#include "face_tables.hpp"
#include "font_scan.hpp"
#include "name_table.hpp"
#include "sfnt_directory.hpp"
#include "text-engine/glyph_drawing.hpp"
#include "text-engine/style_span.hpp"

namespace {

constexpr char32_t kProbes[] = {0, U'A', 0xE9, 0xFF, 0x3042, 0xF041, 0xFFFF, 0x1F600, 0x10FFFF};

void probe(const text_engine::CharmapSubtable& subtable) {
    for (char32_t c : kProbes) {
        (void)text_engine::charmap_lookup(subtable, c);
        (void)text_engine::charmap_covers(c, subtable);
    }
}

// The face as shaping and drawing use it: its instance's metrics, a few characters'
// glyphs, and the first glyphs' outlines or bitmaps.
void open_face(const std::uint8_t* data, std::size_t size) {
    auto font = std::make_shared<text_engine::FontData>();
    font->bytes.assign(data, data + size);
    auto handle = text_engine::FaceHandle::open(font, 0, {{text_engine::font_tag("wght"), 700}});
    if (!handle) return;
    const std::uint32_t glyphs = std::min<std::uint32_t>(handle->glyph_count(), 4);
    const auto instance = text_engine::build_face_instance(std::move(handle), 1, 0, "fuzz", 0, 0, 0);
    for (char32_t c : kProbes) (void)text_engine::glyph_for_char(*instance, c);
    for (std::uint32_t g = 0; g < glyphs; ++g) (void)text_engine::draw_glyph(*instance, g, text_engine::Affine{}, 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const text_engine::FontBytes file(std::span<const std::uint8_t>(data, size));
    (void)text_engine::scan_font_file(file);
    for (const text_engine::FaceLocation& face : text_engine::face_locations(file)) {
        const auto directory = text_engine::read_face_directory(file, face.offset);
        if (!directory) continue;
        (void)text_engine::read_face_metrics(file, *directory);
        (void)text_engine::is_colour_face(file, *directory);
        if (const auto names = directory->table(file, text_engine::font_tag("name")))
            (void)text_engine::family_names(*names);
        if (const auto charmap = text_engine::choose_charmap(file, *directory))
            probe(text_engine::charmap_subtable(file, *charmap));
    }
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    probe({file.from(1), (flags & 1) != 0, (flags & 2) != 0});
    open_face(data, size);
    return 0;
}
