/*
 * Creates, stores, reads and compares the session secret. write_secret draws random bytes, turns
 * them into hexadecimal text and puts that in place through a temporary file, so a reader finds
 * either the old secret or the new one and never a part. read_secret gives nothing for whatever it
 * cannot use, without saying why, and secret_matches compares two secrets already in memory.
 */
#include "bridge/secret_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/atomic_file.hpp"
#include "platform/hex.hpp"
#include "platform/scope_guard.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"
#include "socket_address.hpp"

namespace bridge {

namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kMostSecretFile = 256;

// Returns 0 or the errno value. A call interrupted by a signal is tried again, since that says
// nothing about the disk.
int full_sync(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

tl::expected<std::string, std::string> random_secret() {
    std::array<std::uint8_t, kSecretBytes> bytes{};
    if (::getentropy(bytes.data(), bytes.size()) != 0) return tl::unexpected(system_text(errno));
    return platform::to_hex(bytes);
}

// The text stored in a temporary sibling that nobody else may read, then renamed over
// `path`.
tl::expected<void, std::string> store_private(const std::filesystem::path& path, std::string_view text) {
    auto sibling = platform::create_temp_sibling(path.parent_path());
    if (!sibling) return tl::unexpected(sibling.error().display());
    bool renamed = false;
    // Runs on every way out. An fd of -1 means already closed, and the temporary file is removed
    // unless the rename has given it its final name.
    platform::ScopeGuard cleanup([&] {
        if (sibling->fd >= 0) ::close(sibling->fd);
        if (!renamed) ::unlink(sibling->path.c_str());
    });
    // The mode is set before any of the secret is written.
    if (::fchmod(sibling->fd, S_IRUSR | S_IWUSR) != 0) return tl::unexpected(system_text(errno));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (auto written = platform::write_all(sibling->fd, {bytes, text.size()}); !written) {
        return tl::unexpected(written.error().display());
    }
    // The content must reach the disk before the rename; otherwise a crash could leave the final
    // name on an empty file.
    if (const int error = full_sync(sibling->fd)) return tl::unexpected(system_text(error));
    // The descriptor is taken from the guard first, so it is not closed twice when close itself
    // reports an error.
    const int fd = std::exchange(sibling->fd, -1);
    if (::close(fd) != 0) return tl::unexpected(system_text(errno));
    if (::rename(sibling->path.c_str(), path.c_str()) != 0) return tl::unexpected(system_text(errno));
    renamed = true;
    platform::sync_folder(path.parent_path());
    return {};
}

}  // namespace

tl::expected<std::string, std::string> write_secret(const std::filesystem::path& path) {
    auto secret = random_secret();
    if (!secret) return secret;
    if (auto stored = store_private(path, *secret); !stored) return tl::unexpected(std::move(stored.error()));
    return secret;
}

std::optional<std::string> read_secret(const std::filesystem::path& path) {
    // Not blocking: a pipe put in its place must not hold the call up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    platform::ScopeGuard close_file([fd] { ::close(fd); });
    struct stat info {};
    // Checked on the open descriptor, so the test and the reads concern the same file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::array<char, kMostSecretFile> buffer{};
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    const std::string_view text(buffer.data(), filled);
    if (!platform::is_utf8(text)) return std::nullopt;
    // Lets a file with a line feed at its end still match.
    const std::string_view secret = platform::trim_white_space(text);
    if (secret.empty()) return std::nullopt;
    return std::string(secret);
}

bool secret_matches(std::string_view stored, std::string_view given) {
    // The loop below needs equal lengths, and an empty stored secret must match nothing, not even
    // an empty one.
    if (stored.empty() || stored.size() != given.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Differences gather without an early exit: 'a' against 'c' leaves 0x61 ^ 0x63 = 2, and no
        // later byte can clear it.
        difference |= static_cast<unsigned char>(stored[i] ^ given[i]);
    }
    return difference == 0;
}

}  // namespace bridge
