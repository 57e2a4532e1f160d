#include "shell/update/stale_downloads.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/hex.hpp"
#include "platform/scope_guard.hpp"
#include "platform/temporary_folder.hpp"
#include "shell/app_info.hpp"

namespace shell::update {

namespace {

// A folder younger than this (in seconds) may belong to a download that is still running.
constexpr std::int64_t kStaleAge = 600;
constexpr std::size_t kSuffixLength = 16;

// Only ASCII passes, so a name that passes is valid UTF-8.
bool is_update_folder_name(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    const std::string_view suffix = name.substr(prefix.size());
    if (suffix.size() != kSuffixLength) return false;
    for (const char c : suffix)
        if (platform::hex_digit(c) < 0) return false;
    return true;
}

// A folder of `owner` that nobody else may write in (so nobody can swap what is inside while
// it is removed), last modified long enough ago. `now` is in seconds since the epoch.
bool is_stale_own_folder(const std::filesystem::path& path, std::int64_t now, ::uid_t owner) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != owner || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return false;
    return info.st_mtim.tv_sec <= now - kStaleAge;
}

}  // namespace

void remove_stale_downloads() { remove_stale_downloads_in(platform::temporary_folder(), ::geteuid()); }

void remove_stale_downloads_in(const std::filesystem::path& folder, ::uid_t owner) {
    const std::string prefix = std::string(app().download_name) + "-update-";
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return;
    const platform::ScopeGuard close_listing([listing] { ::closedir(listing); });
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    while (const dirent* entry = ::readdir(listing)) {
        if (!is_update_folder_name(entry->d_name, prefix)) continue;
        const std::filesystem::path path = folder / entry->d_name;
        if (!is_stale_own_folder(path, now, owner)) continue;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

}  // namespace shell::update
