#pragma once
// What the font collection keeps of each face of a font file, read from the file's headers
// only. A face with an "hvgl" table, without a usable "name" table or without family names
// contributes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charmap.hpp"
#include "face_tables.hpp"
#include "font_bytes.hpp"

namespace text_engine {

struct ScannedFace {
    std::uint32_t face_index = 0;
    std::vector<std::string> family_names;  // the preferred one first
    FaceAttributes attributes;
    std::vector<VariationAxis> axes;
    std::optional<CharmapRef> charmap;
};

std::vector<ScannedFace> scan_font_file(const FontBytes& file);

}  // namespace text_engine
