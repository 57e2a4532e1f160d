#include "shell/reduce_dizore.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/white_space.hpp"
#include "shell/preference_store.hpp"
#include "shell/small_file.hpp"

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSettingsLimit = 64 * 1024;

// As GTK reads a boolean: these four spellings only, so "False" leaves GTK animating.
std::optional<bool> boolean_value(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<fs::path> config_home() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') return fs::path(xdg);
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return fs::path(home) / ".config";
    return std::nullopt;
}

}  // namespace

std::optional<bool> gtk_enable_animations(std::string_view settings_ini) {
    bool in_settings = false;
    std::optional<bool> found;
    while (!settings_ini.empty()) {
        const std::size_t end = settings_ini.find('\n');
        const std::string_view line = platform::trim_white_space(settings_ini.substr(0, end));
        settings_ini = end == std::string_view::npos ? std::string_view() : settings_ini.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            in_settings = line == "[Settings]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!in_settings || equals == std::string_view::npos) continue;
        if (platform::trim_white_space(line.substr(0, equals)) != "gtk-enable-animations") continue;
        found = boolean_value(platform::trim_white_space(line.substr(equals + 1)));  // the last one counts
    }
    return found;
}

bool desktop_reduce_dizore() {
    const std::optional<fs::path> config = config_home();
    if (!config) return false;
    for (const char* toolkit : {"gtk-4.0", "gtk-3.0"}) {
        const std::optional<std::string> text = read_small_file(*config / toolkit / "settings.ini", kSettingsLimit);
        if (!text) continue;
        if (const std::optional<bool> animations = gtk_enable_animations(*text)) return !*animations;
    }
    return false;
}

void apply_reduce_dizore(gui::App& app, const std::function<bool()>& desktop) {
    const bool wanted = current_shell_prefs(app).reduce_dizore || desktop();
    if (wanted == app.reduce_dizore()) return;
    app.set_reduce_dizore(wanted);
    app.refresh_windows();
}

}  // namespace shell
