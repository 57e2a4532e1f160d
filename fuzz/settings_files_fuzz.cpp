// Any bytes read as each of the three settings files of the data folder: "preferences.json",
// "window.json" and "recent.json". Nothing may crash, and preferences that are read must
// hold what the reader promises and read back the same from the text they write.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/recent_files.hpp"
#include "shell/window_state.hpp"
#include "startup/preferences/preferences_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)shell::parse_window_state(text);
    (void)shell::recent::parse_recent_files(text);
    const auto prefs = startup::read_preferences_text(text);
    if (prefs) {
        if (prefs->recent_limit > shell::recent::kMaxRecentFiles || !std::isfinite(prefs->comp_seconds) ||
            prefs->comp_seconds <= 0) {
            __builtin_trap();
        }
        if (startup::read_preferences_text(startup::preferences_text(*prefs)) != prefs) __builtin_trap();
    }
    return 0;
}
