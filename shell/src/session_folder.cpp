#include "shell/session_folder.hpp"

#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/hex.hpp"
#include "session_lock.hpp"

namespace shell {

namespace {

std::optional<SessionFolder> cell;
std::atomic<bool> set{false};

// Names drawn before giving up on a folder of our own.
constexpr int kNameTries = 4;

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
        const std::filesystem::path folder = recovery / platform::to_hex(bytes);
        if (::mkdir(folder.c_str(), 0777) != 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const int lock = lock_session(folder);
        if (lock < 0) {
            std::filesystem::remove_all(folder, failed);
            return std::nullopt;
        }
        return SessionFolder{folder, lock};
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
