/*
 * Gathers the recent files, the window state and the preferences into one record that begins with
 * its defaults, so a read that gives nothing simply leaves its part as it was.
 */
#include "startup/preferences/settings_files.hpp"

#include "shell/data_folder.hpp"
#include "shell/recent_files.hpp"
#include "shell/small_file.hpp"
#include "startup/preferences/preferences_file.hpp"

namespace startup {

SettingsFiles load_settings_files() {
    SettingsFiles files;
    const auto folder = shell::data_dir();
    if (!folder) return files;
    files.recent_paths = shell::recent::load_recent_files();
    if (auto window = shell::read_window_state(*folder); window && window->valid()) files.window = *window;
    if (const auto text = shell::read_small_file(*folder / "preferences.json")) {
        if (auto prefs = read_preferences_text(*text)) files.preferences = *prefs;
    }
    return files;
}

}  // namespace startup
