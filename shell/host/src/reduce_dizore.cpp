#include "shell/reduce_dizore.hpp"

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>

#include "shell/preference_store.hpp"
#include "shell/small_file.hpp"

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSettingsLimit = 64 * 1024;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// GLib's key file trims the space and tab characters only.
std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// As GLib reads a boolean: these four spellings only, so "False" leaves GTK animating;
// ASCII white space after them is ignored.
std::optional<bool> boolean_value(std::string_view text) {
    constexpr std::string_view kAsciiWhiteSpace = " \t\n\v\f\r";
    while (!text.empty() && kAsciiWhiteSpace.find(text.back()) != std::string_view::npos) text.remove_suffix(1);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// The group named by a "[name]" line, blanks allowed after it; none for any other line.
std::optional<std::string_view> group_name(std::string_view line) {
    const std::size_t close = line.find(']');
    if (!line.starts_with('[') || close == std::string_view::npos) return std::nullopt;
    if (!trim_blanks(line.substr(close + 1)).empty()) return std::nullopt;
    return line.substr(1, close - 1);
}

std::optional<fs::path> config_home() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') return fs::path(xdg);
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return fs::path(home) / ".config";
    return std::nullopt;
}

// What a stat tells of a file's version; none when there is no file to read.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified_seconds = 0;
    std::int64_t modified_nanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identify(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

constexpr std::array<const char*, 2> kToolkits = {"gtk-4.0", "gtk-3.0"};  // the first that says counts

// The last answer, with the files it was read from.
struct DesktopAnswer {
    fs::path config;
    std::array<std::optional<FileIdentity>, kToolkits.size()> files;
    bool reduce = false;
};

}  // namespace

std::optional<bool> gtk_enable_animations(std::string_view settings_ini) {
    bool in_group = false;
    bool in_settings = false;
    std::optional<bool> found;
    while (!settings_ini.empty()) {
        const std::size_t end = settings_ini.find('\n');
        std::string_view line = settings_ini.substr(0, end);
        settings_ini = end == std::string_view::npos ? std::string_view() : settings_ini.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::optional<std::string_view> group = group_name(line);
            if (!group) return std::nullopt;  // GLib refuses the whole file
            in_group = true;
            in_settings = *group == "Settings";
            continue;
        }
        const std::size_t equals = line.find('=');
        // A line that is neither a comment, a group nor a key before the first group: refused.
        if (equals == std::string_view::npos || equals == 0 || !in_group) return std::nullopt;
        if (!in_settings || trim_blanks(line.substr(0, equals)) != "gtk-enable-animations") continue;
        std::string_view value = line.substr(equals + 1);
        while (!value.empty() && is_blank(value.front())) value.remove_prefix(1);
        found = boolean_value(value);  // the last one counts
    }
    return found;
}

bool desktop_reduce_dizore() {
    const std::optional<fs::path> config = config_home();
    if (!config) return false;
    DesktopAnswer now{*config, {}, false};
    std::array<fs::path, kToolkits.size()> paths;
    for (std::size_t i = 0; i < kToolkits.size(); ++i) {
        paths[i] = *config / kToolkits[i] / "settings.ini";
        now.files[i] = identify(paths[i]);
    }
    static std::mutex mutex;
    static std::optional<DesktopAnswer> last;
    const std::lock_guard lock(mutex);
    if (last && last->config == now.config && last->files == now.files) return last->reduce;
    for (std::size_t i = 0; i < kToolkits.size(); ++i) {
        if (!now.files[i]) continue;
        const std::optional<std::string> text = read_small_file(paths[i], kSettingsLimit);
        if (!text) continue;
        if (const std::optional<bool> animations = gtk_enable_animations(*text)) {
            now.reduce = !*animations;
            break;
        }
    }
    last = std::move(now);
    return last->reduce;
}

void apply_reduce_dizore(gui::App& app, const std::function<bool()>& desktop) {
    const bool wanted = current_shell_prefs(app).reduce_dizore || desktop();
    if (wanted == app.reduce_dizore()) return;
    app.set_reduce_dizore(wanted);
    app.refresh_windows();
}

}  // namespace shell
