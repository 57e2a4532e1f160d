#include "import/file_snapshot.hpp"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "import/read_file_limited.hpp"
#include "platform/scratch_file.hpp"

namespace importing {

namespace {

using platform::RegularFileError;
using Copied = tl::expected<void, RegularFileError>;

// The most one copy call moves.
constexpr std::uint64_t kCopyStep = std::uint64_t{1} << 30;

tl::unexpected<RegularFileError> system_failure(int error) {
    return tl::unexpected(RegularFileError::system_error(error));
}

// Through memory from `in` on, until `from` ends or `end` bytes are copied.
Copied copy_through_memory(int from, int to, std::uint64_t& in, std::uint64_t end) {
    std::vector<std::uint8_t> buffer(std::size_t(std::min<std::uint64_t>(end - in, std::uint64_t{1} << 20)));
    while (in < end) {
        const ssize_t got =
            ::pread(from, buffer.data(), std::size_t(std::min<std::uint64_t>(buffer.size(), end - in)), off_t(in));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return system_failure(errno);
        if (got == 0) return {};
        for (std::size_t put = 0; put < std::size_t(got);) {
            const ssize_t n = ::pwrite(to, buffer.data() + put, std::size_t(got) - put, off_t(in + put));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return system_failure(errno);
            put += std::size_t(n);
        }
        in += std::uint64_t(got);
    }
    return {};
}

// Copies `from` into `to` from its start, until it ends or `end` bytes are copied; `in`
// is how many were.
Copied copy_bytes(int from, int to, std::uint64_t& in, std::uint64_t end) {
    while (in < end) {
        loff_t at = loff_t(in), out = loff_t(in);
        const ssize_t n = ::copy_file_range(from, &at, to, &out, std::size_t(std::min(end - in, kCopyStep)), 0);
        if (n > 0) {
            in += std::uint64_t(n);
            continue;
        }
        // An end before the last byte asked for is confirmed by reading: some file systems
        // end a kernel copy early.
        if (n == 0) return in + 1 < end ? copy_through_memory(from, to, in, end) : Copied{};
        if (errno == EINTR) continue;
        // Not between these file systems, or not at all: through memory instead.
        if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)
            return copy_through_memory(from, to, in, end);
        return system_failure(errno);
    }
    return {};
}

// The copy as long as `size`, else `Changed`: one byte more than `size` is asked for, so
// that growth shows.
Copied copy_file(int from, int to, std::uint64_t size) {
    if (::ioctl(to, FICLONE, from) == 0) {
        struct stat info {};
        if (::fstat(to, &info) != 0) return system_failure(errno);
        if (std::uint64_t(info.st_size) != size) return tl::unexpected(RegularFileError::changed(size));
        return {};
    }
    std::uint64_t copied = 0;
    if (auto done = copy_bytes(from, to, copied, size + 1); !done) return done;
    if (copied != size) return tl::unexpected(RegularFileError::changed(size));
    return {};
}

}  // namespace

tl::expected<platform::MappedFile, std::string> snapshot_file(const platform::RegularFile& source,
                                                              const std::filesystem::path& folder) {
    auto copy = platform::ScratchFile::create(folder);
    if (!copy) return tl::unexpected(copy.error().display());
    if (auto done = copy_file(source.fd(), copy->fd(), source.size()); !done)
        return tl::unexpected(read_failure_text(done.error()));
    return platform::MappedFile::map(copy->fd(), source.size()).map_error(read_failure_text);
}

}  // namespace importing
