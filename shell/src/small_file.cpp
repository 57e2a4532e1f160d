#include "shell/small_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <span>
#include <string>
#include <system_error>

#include "platform/atomic_file.hpp"
#include "platform/regular_file.hpp"
#include "platform/scope_guard.hpp"

namespace shell {

namespace {

platform::FileError last_error() { return platform::FileError::system_error(errno); }

// Names tried for a temporary before giving up.
constexpr int kTemporaryTries = 64;

// Numbers this process's temporaries; with the process id, no two running writers share one.
std::atomic<std::uint64_t> temporaries{0};

struct Temporary {
    int fd = -1;
    std::filesystem::path path;
};

// A new file of our own, "<target>.tmp.<pid>.<n>", open for writing (mode 0666 before the
// creation mask); whatever already has such a name is passed over, never written through.
platform::FileResult<Temporary> create_temporary(const std::filesystem::path& target) {
    for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
        Temporary made{-1, target};
        made.path += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(temporaries.fetch_add(1));
        made.fd = ::open(made.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (made.fd >= 0) return made;
        if (errno != EEXIST) return tl::unexpected(last_error());
    }
    return tl::unexpected(platform::FileError::system_error(EEXIST));
}

}  // namespace

platform::FileResult<void> write_small_file(const std::filesystem::path& target, std::string_view text) {
    const std::filesystem::path parent = target.parent_path();
    if (parent.empty()) return tl::unexpected(platform::FileError::other("no parent directory"));
    std::error_code made;
    std::filesystem::create_directories(parent, made);
    if (made) return tl::unexpected(platform::FileError::system_error(made.value()));

    const platform::FileResult<Temporary> temporary = create_temporary(target);
    if (!temporary) return tl::unexpected(temporary.error());
    const int fd = temporary->fd;
    bool open = true;
    bool renamed = false;
    // On any failure the temporary goes: a writer that fails leaves nothing behind.
    const platform::ScopeGuard clean_up([&] {
        if (open) ::close(fd);
        if (!renamed) ::unlink(temporary->path.c_str());
    });
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (auto written = platform::write_all(fd, bytes); !written) return tl::unexpected(std::move(written.error()));
    int synced = 0;
    while ((synced = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    if (synced != 0) return tl::unexpected(last_error());
    open = false;
    if (::close(fd) != 0 && errno != EINTR) return tl::unexpected(last_error());
    if (::rename(temporary->path.c_str(), target.c_str()) != 0) return tl::unexpected(last_error());
    renamed = true;
    return {};
}

std::optional<std::string> read_small_file(const std::filesystem::path& path, std::size_t limit) {
    // A file that grew meanwhile is refused, not cut; so is one that shrank.
    const auto bytes = platform::read_regular_file(path, limit, platform::SizeChange::Refuse);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<platform::json::Value> parse_json_text(std::string_view text) {
    if (text.size() > kSmallFileLimit) return std::nullopt;
    auto tree = platform::json::parse(text);
    if (!tree) return std::nullopt;
    return std::move(*tree);
}

std::optional<platform::json::Value> read_json_file(const std::filesystem::path& path) {
    const std::optional<std::string> text = read_small_file(path);
    if (!text) return std::nullopt;
    return parse_json_text(*text);
}

}  // namespace shell
