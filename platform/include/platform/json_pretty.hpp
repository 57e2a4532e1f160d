#pragma once
// Indented JSON text for files people may read: two spaces per level, each member or
// element on a line of its own, a member's key followed by ": ", an empty object or array
// as "{}" or "[]", and no line break after the closing bracket. Keys, strings and numbers
// are written as `dump` writes them.

#include <string>

#include "platform/json.hpp"

namespace platform::json {

std::string dump_pretty(const Value& value);

}  // namespace platform::json
