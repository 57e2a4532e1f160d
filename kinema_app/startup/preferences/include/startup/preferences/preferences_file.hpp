#pragma once
// "preferences.json" in the editor's full form: all sixteen keys, read by the rules of every
// small JSON file of the shell (shell/small_file.hpp) and written whole.

#include <optional>
#include <string>
#include <string_view>

#include "startup/preferences/preferences.hpp"

namespace startup {

// The preferences a text holds: an object (absent keys take their defaults, unknown keys are
// skipped; "mode": "advanced" stands for advanced mode where "advanced" is absent) or an
// array of the values in the record's order (missing trailing values take their defaults).
// Then recent_limit is cut to 20, and comp_seconds kept within a composition's durations
// (10.0 in place of a value that is not finite). None when the text or any value in it is
// refused.
std::optional<Preferences> read_preferences_text(std::string_view text);

// The full form: two-space pretty JSON of every key in order, comp_seconds in its shortest
// round-trip digits with ".0" on whole numbers, no final line break.
std::string preferences_text(const Preferences& prefs);

// Writes the full form into the data folder (nothing without one) through a temporary file
// of its own beside it. Any failure is dropped; the file then keeps its content.
void save_preferences_file(const Preferences& prefs);

}  // namespace startup
