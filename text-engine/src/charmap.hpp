#pragma once
// Character maps ("cmap" subtables): choosing a face's subtable, looking characters up in
// it, and the cheap coverage test of font fallback. Every read is bounded by the bytes
// from the subtable's start to the end of the font data.

#include <cstdint>
#include <optional>

#include "font_bytes.hpp"
#include "sfnt_directory.hpp"

namespace text_engine {

// Where a face's chosen subtable lies in its font data.
struct CharmapRef {
    std::uint32_t offset = 0;  // from the start of the font data
    bool symbol = false;  // a Windows symbol subtable
    bool mac_roman = false;  // a Macintosh Roman subtable
};

struct CharmapSubtable {
    FontBytes bytes;  // from the subtable's start to the end of the font data
    bool symbol = false;
    bool mac_roman = false;
};

inline CharmapSubtable charmap_subtable(const FontBytes& font_data, const CharmapRef& ref) {
    return {font_data.from(ref.offset), ref.symbol, ref.mac_roman};
}

// The face's subtable, by preference: Unicode full repertoire (3,10), (0,6), (0,4); Unicode
// BMP (3,1), (0,3), (0,2), (0,1), (0,0); Windows symbol (3,0); Macintosh Roman (1,0).
std::optional<CharmapRef> choose_charmap(const FontBytes& file, const FaceDirectory& directory);

// The glyph a subtable maps `c` to, following the OpenType formats 0, 4, 6, 10, 12 and 13.
std::optional<std::uint32_t> charmap_lookup(const CharmapSubtable& subtable, char32_t c);

// Whether a subtable covers `c`: range-based formats test the range only, without reading
// the glyph number.
bool charmap_covers(char32_t c, const CharmapSubtable& subtable);

}  // namespace text_engine
