#pragma once
// Failures show preferences as their full file form.

#include <ostream>

#include "startup/preferences/preferences_file.hpp"

namespace startup {

inline void PrintTo(const Preferences& prefs, std::ostream* os) { *os << preferences_text(prefs); }

}  // namespace startup
