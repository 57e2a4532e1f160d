#include "shell/small_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>
#include <system_error>

#include "platform/atomic_file.hpp"
#include "platform/regular_file.hpp"
#include "platform/scope_guard.hpp"

namespace shell {

namespace {

platform::FileError last_error() { return platform::FileError::system_error(errno); }

}  // namespace

platform::FileResult<void> write_small_file(const std::filesystem::path& target, std::string_view text) {
    const std::filesystem::path parent = target.parent_path();
    if (parent.empty()) return tl::unexpected(platform::FileError::other("no parent directory"));
    std::error_code made;
    std::filesystem::create_directories(parent, made);
    if (made) return tl::unexpected(platform::FileError::system_error(made.value()));

    std::filesystem::path temporary = target;
    temporary += ".tmp";
    // A leftover of an earlier write (a file, a FIFO, a link, a hard link to another file) is
    // removed, not written through: the temporary is always a new file of our own.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return tl::unexpected(last_error());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return tl::unexpected(last_error());
    bool open = true;
    const platform::ScopeGuard close_once([&] {
        if (open) ::close(fd);
    });
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (auto written = platform::write_all(fd, bytes); !written) return tl::unexpected(std::move(written.error()));
    int synced = 0;
    while ((synced = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    if (synced != 0) return tl::unexpected(last_error());
    open = false;
    if (::close(fd) != 0 && errno != EINTR) return tl::unexpected(last_error());
    if (::rename(temporary.c_str(), target.c_str()) != 0) return tl::unexpected(last_error());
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
