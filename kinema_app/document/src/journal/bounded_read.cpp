#include "journal/bounded_read.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <fmt/format.h>

#include "package_io.hpp"
#include "read_only_file.hpp"
#include "platform/refused_allocation.hpp"
#include "platform/utf8.hpp"

namespace document {

namespace {

std::string path_text(const std::filesystem::path& path) { return platform::utf8_lossy(path.native()); }

// Reads into `buffer` from `filled` on, retrying where interrupted; the count read, 0 at
// the end of the file.
platform::FileResult<std::size_t> read_some(int fd, Bytes& buffer, std::size_t filled) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (got >= 0) return std::size_t(got);
        if (errno != EINTR) return tl::make_unexpected(platform::FileError::system_error(errno));
    }
}

}  // namespace

tl::expected<Bytes, PackageError> read_bounded(const std::filesystem::path& path, std::uint64_t bound) {
    auto file = ReadOnlyFile::open(path);
    if (!file) return io_failure(std::move(file.error()));
    struct stat info {};
    if (::fstat(file->fd(), &info) != 0) return io_failure(platform::FileError::system_error(errno));
    if (!S_ISREG(info.st_mode)) return io_failure(platform::FileError::other("not a regular file"));
    const auto size = std::uint64_t(info.st_size);
    if (size > bound) return tl::unexpected(over_limit(fmt::format("{} is {} bytes", path_text(path), size)));

    Bytes bytes;
    // One byte past the size tells a file that grew from one that did not.
    auto reserved = platform::unless_refused([&] { bytes.resize(std::size_t(size) + 1); },
                                             over_limit("does not fit in memory"));
    if (!reserved) return tl::unexpected(std::move(reserved.error()));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > bound) return tl::unexpected(over_limit(fmt::format("{} grew while read", path_text(path))));
            const std::size_t grown = std::size_t(std::min<std::uint64_t>(bound + 1, std::uint64_t(filled) * 2));
            auto more = platform::unless_refused([&] { bytes.resize(grown); }, over_limit("does not fit in memory"));
            if (!more) return tl::unexpected(std::move(more.error()));
        }
        auto got = read_some(file->fd(), bytes, filled);
        if (!got) return io_failure(std::move(got.error()));
        if (*got == 0) break;
        filled += *got;
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace document
