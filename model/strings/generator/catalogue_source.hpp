#pragma once
// The C++ source of the catalogue's constant tables: one record per language, each row a
// text with its length in static data, an empty translation replaced by the English text.

#include <string>
#include <vector>

#include "catalogue_rows.hpp"

namespace ui_catalogue {

std::string catalogue_source(const std::vector<RowTexts>& rows);

}  // namespace ui_catalogue
