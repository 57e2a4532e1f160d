/*
 * Reads a font file's faces one at a time and keeps those that can be matched by family name. A
 * face that is rejected is left out without affecting the others, so the result may be empty.
 */
#include "font_scan.hpp"

#include "name_table.hpp"
#include "sfnt_directory.hpp"
#include "text-engine/style_span.hpp"

namespace text_engine {

namespace {

// The header of a "name" table is three 16-bit fields, hence six bytes.
constexpr std::size_t kShortestNameTable = 6;

std::optional<ScannedFace> scan_face(const FontBytes& file, const FaceLocation& location) {
    const auto directory = read_face_directory(file, location.offset);
    if (!directory || directory->find(font_tag("hvgl"))) return std::nullopt;
    const auto names = directory->table(file, font_tag("name"));
    if (!names || names->size() < kShortestNameTable) return std::nullopt;
    ScannedFace face;
    // The index comes from the file, not from the place in the result: if face 0 is rejected, the
    // first entry returned can carry index 1.
    face.face_index = location.index;
    face.family_names = family_names(*names);
    if (face.family_names.empty()) return std::nullopt;
    face.attributes = read_face_attributes(file, *directory);
    face.axes = read_variation_axes(file, *directory);
    face.charmap = choose_charmap(file, *directory);
    return face;
}

}  // namespace

std::vector<ScannedFace> scan_font_file(const FontBytes& file) {
    std::vector<ScannedFace> faces;
    for (const FaceLocation& location : face_locations(file)) {
        if (auto face = scan_face(file, location)) faces.push_back(std::move(*face));
    }
    return faces;
}

}  // namespace text_engine
