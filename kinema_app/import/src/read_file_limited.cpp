#include "import/read_file_limited.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.hpp"
#include "platform/refused_allocation.hpp"
#include "platform/scope_guard.hpp"

namespace importing {

namespace {

tl::unexpected<std::string> system_text(int error) {
    return tl::unexpected(platform::FileError::system_error(error).display());
}

// Reads `fd` to its end into `bytes`, which is as long as the file was when its size was
// asked; a file that has grown since is appended to, one that has shrunk cut.
tl::expected<void, std::string> read_to_end(int fd, std::vector<std::uint8_t>& bytes) {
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
        if (!into_bytes) bytes.insert(bytes.end(), more, more + got);
        filled += std::size_t(got);
    }
    bytes.resize(filled);
    return {};
}

}  // namespace

tl::expected<std::vector<std::uint8_t>, std::string> read_file_limited(const std::filesystem::path& path,
                                                                       std::uint64_t limit) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return system_text(errno);
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > limit) return tl::unexpected(std::string("the file is too large"));
    // Not blocking, so that a FIFO without a writer reads as empty instead of waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return system_text(errno);
    const platform::ScopeGuard close_file([fd] { ::close(fd); });
    std::vector<std::uint8_t> bytes;
    auto read = platform::unless_refused(
        [&] {
            bytes.resize(size);
            return read_to_end(fd, bytes);
        },
        platform::FileError::system_error(ENOMEM).display());
    if (!read) return tl::unexpected(read.error());
    if (!*read) return tl::unexpected(read->error());
    return bytes;
}

}  // namespace importing
