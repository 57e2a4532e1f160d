#include "import/read_file_limited.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/file_error.hpp"
#include "platform/refused_allocation.hpp"
#include "platform/scope_guard.hpp"

namespace importing {

namespace {

constexpr std::string_view kTooLarge = "the file is too large";

tl::unexpected<std::string> system_text(int error) {
    return tl::unexpected(platform::FileError::system_error(error).display());
}

// Reads `fd` to its end into `bytes`, which is as long as the file was when its size was
// asked; a file that has grown since is appended to, up to `limit` bytes in all, and one
// that has shrunk cut.
tl::expected<void, std::string> read_to_end(int fd, std::vector<std::uint8_t>& bytes, std::uint64_t limit) {
    std::size_t filled = 0;
    std::uint8_t more[16384];
    for (;;) {
        const bool into_bytes = filled < bytes.size();
        std::uint8_t* at = into_bytes ? bytes.data() + filled : more;
        const std::size_t room = into_bytes ? bytes.size() - filled : sizeof more;
        const ssize_t got = ::read(fd, at, room);
        if (got < 0) {
            if (errno == EINTR) continue;
            return system_text(errno);
        }
        if (got == 0) break;
        if (!into_bytes) {
            if (filled + std::size_t(got) > limit) return tl::unexpected(std::string(kTooLarge));
            bytes.insert(bytes.end(), more, more + got);
        }
        filled += std::size_t(got);
    }
    bytes.resize(filled);
    return {};
}

}  // namespace

tl::expected<std::vector<std::uint8_t>, std::string> read_file_limited(const std::filesystem::path& path,
                                                                       std::uint64_t limit) {
    // Not blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return system_text(errno);
    const platform::ScopeGuard close_file([fd] { ::close(fd); });
    // The size of what was opened, not of what the path names by now; only a regular file
    // has one that bounds its reading.
    struct stat info {};
    if (::fstat(fd, &info) != 0) return system_text(errno);
    if (S_ISDIR(info.st_mode)) return system_text(EISDIR);
    if (!S_ISREG(info.st_mode)) return tl::unexpected(platform::FileError::other("not a regular file").display());
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > limit) return tl::unexpected(std::string(kTooLarge));
    std::vector<std::uint8_t> bytes;
    auto read = platform::unless_refused(
        [&] {
            bytes.resize(size);
            return read_to_end(fd, bytes, limit);
        },
        platform::FileError::system_error(ENOMEM).display());
    if (!read) return tl::unexpected(read.error());
    if (!*read) return tl::unexpected(read->error());
    return bytes;
}

}  // namespace importing
