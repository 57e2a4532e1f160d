#include "shell/update/stale_downloads.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/scope_guard.hpp"
#include "platform/temporary_folder.hpp"
#include "shell/app_info.hpp"

namespace shell::update {

namespace {

// A folder younger than this may belong to a download that is still running.
constexpr std::chrono::seconds kStaleAge{600};
constexpr std::size_t kSuffixLength = 16;

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Only ASCII passes, so a name that passes is valid UTF-8.
bool is_update_folder_name(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    const std::string_view suffix = name.substr(prefix.size());
    if (suffix.size() != kSuffixLength) return false;
    for (const char c : suffix)
        if (!is_hex_digit(c)) return false;
    return true;
}

bool is_stale_own_folder(const std::filesystem::path& path, std::chrono::system_clock::time_point now) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    const auto modified = std::chrono::system_clock::time_point(std::chrono::seconds(info.st_mtim.tv_sec));
    return modified <= now && now - modified >= kStaleAge;
}

}  // namespace

void remove_stale_downloads() { remove_stale_downloads_in(platform::temporary_folder()); }

void remove_stale_downloads_in(const std::filesystem::path& folder) {
    const std::string prefix = std::string(app().download_name) + "-update-";
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return;
    const platform::ScopeGuard close_listing([listing] { ::closedir(listing); });
    const auto now = std::chrono::system_clock::now();
    while (const dirent* entry = ::readdir(listing)) {
        if (!is_update_folder_name(entry->d_name, prefix)) continue;
        const std::filesystem::path path = folder / entry->d_name;
        if (!is_stale_own_folder(path, now)) continue;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

}  // namespace shell::update
