#pragma once
// Family names from a face's "name" table.

#include <string>
#include <vector>

#include "font_bytes.hpp"

namespace text_engine {

// The face's typographic family names (name id 16) or, when it has none, its family names
// (name id 1), decoded to UTF-8, the preferred one first: English (United States), else
// language 0, else the first record; the others follow in record order. Records in
// encodings we cannot decode, and empty names, are left out.
std::vector<std::string> family_names(const FontBytes& name_table);

}  // namespace text_engine
