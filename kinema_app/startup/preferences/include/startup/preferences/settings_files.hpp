#pragma once
// The three settings files of the data folder, read once at start on their own thread.

#include <filesystem>
#include <optional>
#include <vector>

#include "shell/window_state.hpp"
#include "startup/preferences/preferences.hpp"

namespace startup {

struct SettingsFiles {
    // Newest first, at most 20, no two equal.
    std::vector<std::filesystem::path> recent_paths;
    Preferences preferences;
    // None when "window.json" is missing, refused or places no usable window.
    std::optional<shell::WindowState> window;
};

// Reads "recent.json", "window.json" and "preferences.json" from the data folder. Never
// fails: a missing folder, or a file that is missing, unreadable or refused, gives that
// file's default. Touches only the file system.
SettingsFiles load_settings_files();

}  // namespace startup
