/*
 * Serves positioned reads of an archive from a file descriptor or from memory, with one range
 * check for both. A descriptor of -1 selects memory.
 */
#include "zip/byte_source.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace document::zip {

ZipResult<ByteSource> ByteSource::file(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return tl::make_unexpected(ZipError::system_error(errno));
    // Reads by position and a size fixed at opening need a regular file, so pipes and devices are
    // refused.
    if (!S_ISREG(info.st_mode)) return archive_error("the archive is not a regular file");
    return ByteSource(fd, {}, std::uint64_t(info.st_size));
}

ByteSource ByteSource::memory(std::span<const std::uint8_t> bytes) { return ByteSource(-1, bytes, bytes.size()); }

ZipResult<void> ByteSource::read_at(std::uint64_t offset, std::span<std::uint8_t> out) const {
    // Subtracting avoids the overflow that offset plus length could have: with size 100 and offset
    // 90, 10 bytes remain and a read of 20 is refused.
    if (offset > size_ || size_ - offset < out.size()) return archive_error("a read runs past the end of the archive");
    if (fd_ < 0) {
        if (!out.empty()) std::memcpy(out.data(), bytes_.data() + offset, out.size());
        return {};
    }
    while (!out.empty()) {
        // pread leaves the descriptor's own position alone, so copies sharing it do not disturb
        // each other. It may return fewer bytes than asked, hence the loop.
        const ssize_t got = ::pread(fd_, out.data(), out.size(), off_t(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return tl::make_unexpected(ZipError::system_error(errno));
        if (got == 0) return archive_error("the archive file has become shorter");
        out = out.subspan(std::size_t(got));
        offset += std::uint64_t(got);
    }
    return {};
}

}  // namespace document::zip
