#include "shell/session_folder.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/atomic_file.hpp"
#include "platform/hex.hpp"
#include "session_lock.hpp"

namespace shell {

namespace {

std::optional<SessionFolder> cell;
std::atomic<bool> set{false};

// Names drawn before giving up on a folder of our own.
constexpr int kNameTries = 4;

// A folder is set up under this prefix, which the recovery scan passes over, and takes its
// name only once its lock is held: another copy's scan never meets it unlocked.
constexpr std::string_view kSettingUpPrefix = ".new-";

// Renames `from` to `to` unless something is at `to` already; 0 or the errno value.
int rename_to_free_name(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int refused = platform::rename_no_replace(from, to);
    if (refused != EINVAL && refused != ENOSYS) return refused;
    // A file system (or a kernel) that cannot refuse to replace: a folder at `to` that holds anything still
    // stops the rename.
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool system_random(std::span<std::uint8_t> bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        filled += std::size_t(n);
    }
    return true;
}

}  // namespace

bool set_session_folder(std::optional<SessionFolder> folder) {
    if (set.load(std::memory_order_acquire)) return false;
    cell = std::move(folder);
    set.store(true, std::memory_order_release);
    return true;
}

const SessionFolder* session_folder() {
    return set.load(std::memory_order_acquire) && cell ? &*cell : nullptr;
}

std::optional<SessionFolder> create_session_folder(const std::filesystem::path& recovery, const RandomBytes& random) {
    std::error_code failed;
    std::filesystem::create_directories(recovery, failed);
    if (failed) return std::nullopt;
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        std::array<std::uint8_t, 8> bytes{};
        if (!(random ? random(bytes) : system_random(bytes))) return std::nullopt;
        const std::string name = platform::to_hex(bytes);
        const std::filesystem::path setting_up = recovery / (std::string(kSettingUpPrefix) + name);
        if (::mkdir(setting_up.c_str(), 0777) != 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const int lock = lock_session(setting_up);
        if (lock < 0) {
            std::filesystem::remove_all(setting_up, failed);
            return std::nullopt;
        }
        const std::filesystem::path folder = recovery / name;
        const int renamed = rename_to_free_name(setting_up, folder);
        if (renamed == 0) return SessionFolder{folder, lock};  // the lock file moved with its folder
        ::close(lock);
        std::filesystem::remove_all(setting_up, failed);
        if (renamed != EEXIST && renamed != ENOTEMPTY) return std::nullopt;
    }
    return std::nullopt;
}

void claim_session_folder(const std::filesystem::path& recovery) {
    std::optional<SessionFolder> folder = create_session_folder(recovery);
    const std::optional<SessionFolder> kept = folder;
    if (set_session_folder(std::move(folder)) || !kept) return;
    std::error_code ignored;
    std::filesystem::remove_all(kept->path, ignored);
    ::close(kept->lock_fd);
}

}  // namespace shell
