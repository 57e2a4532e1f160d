/*
 * Decides from table presence and strike counts alone, without reading any glyph data, whether a
 * face can draw in colour.
 */
#include "colour_tables.hpp"

#include <array>
#include <utility>

#include "text-engine/style_span.hpp"

namespace text_engine {

bool is_colour_face(const FontBytes& file, const FaceDirectory& directory) {
    if (directory.find(font_tag("COLR"))) return true;
    // Bytes per strike record after the 8-byte header.
    static constexpr std::array<std::pair<std::uint32_t, std::size_t>, 3> kStrikeTables = {{
        {font_tag("sbix"), 4},
        {font_tag("CBLC"), 48},
        {font_tag("EBLC"), 48},
    }};
    for (const auto& [tag, record_size] : kStrikeTables) {
        if (!directory.find(tag)) continue;
        const auto table = directory.table(file, tag);
        const auto count = table ? table->u32(4) : std::nullopt;
        // The first table present settles the answer: an empty or cut-off "sbix" returns false
        // even when a "CBLC" follows.
        return count && *count > 0 && table->has(8, std::uint64_t{*count} * record_size);
    }
    return false;
}

}  // namespace text_engine
