#pragma once
// Whether a face draws in colour: it has a "COLR" table, or its first bitmap-strike table
// (looked for in the order "sbix", "CBLC", "EBLC") is long enough for its strike list and
// lists at least one strike.

#include "font_bytes.hpp"
#include "sfnt_directory.hpp"

namespace text_engine {

bool is_colour_face(const FontBytes& file, const FaceDirectory& directory);

}  // namespace text_engine
