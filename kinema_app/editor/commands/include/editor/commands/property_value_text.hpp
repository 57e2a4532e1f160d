#pragma once
// The value a timeline property row shows beside its name.

#include <span>
#include <string>

#include "document/property_rows.hpp"

namespace editor::commands {

// `values` are the property's flat numbers at the playhead. A colour reads "#RRGGBB" (empty
// with fewer than three numbers) and a path reads empty; any other kind shows its first
// `dims` numbers in the row's unit, each whole when within 0.05 of an integer, else with
// one decimal, joined by ", " and followed by the unit's sign.
std::string property_value_text(const document::PropertyRow& row, std::span<const double> values);

}  // namespace editor::commands
