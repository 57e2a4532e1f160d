/*
 * Finds the user's data folder from XDG_DATA_HOME, then HOME, then the user database, and derives
 * the logs and recovery folders from it. Until settle_data_dir() runs, data_dir() works the path
 * out afresh on each call; afterwards it returns the settled result. Nothing here creates a
 * folder.
 */
#include "shell/data_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "shell/app_info.hpp"

namespace shell {

namespace {

std::optional<std::filesystem::path> user_database_home() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 512);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // A buffer too small for the entry is grown, up to a size no real entry needs.
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (std::size_t{1} << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    // A user without an entry is reported as success with a null `found`, so the error code alone
    // is not enough.
    if (error != 0 || found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0') return std::nullopt;
    return std::filesystem::path(found->pw_dir);
}

std::optional<std::filesystem::path> data_dir_from_environment() {
    const std::filesystem::path id(app().identifier);
    // A relative XDG_DATA_HOME is ignored, as it would make the folder depend on the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / id;
    auto home = home_folder();
    if (!home) return std::nullopt;
    return *home / ".local" / "share" / id;
}

// The data folder as settled at start; written once before any other thread runs.
std::optional<std::filesystem::path> settled;
std::atomic<bool> is_settled{false};

}  // namespace

std::optional<std::filesystem::path> home_folder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return std::filesystem::path(home);
    return user_database_home();
}

void settle_data_dir() {
    if (is_settled.load(std::memory_order_acquire)) return;
    settled = data_dir_from_environment();
    // Stored after `settled` with release order, so a thread that reads true also sees the
    // finished path, or the settled absence of one.
    is_settled.store(true, std::memory_order_release);
}

std::optional<std::filesystem::path> data_dir() {
    if (is_settled.load(std::memory_order_acquire)) return settled;
    return data_dir_from_environment();
}

std::optional<std::filesystem::path> logs_dir() {
    auto data = data_dir();
    if (!data) return std::nullopt;
    return *data / "logs";
}

std::optional<std::filesystem::path> recovery_dir() {
    auto data = data_dir();
    if (!data) return std::nullopt;
    return *data / "recovery";
}

}  // namespace shell
