/*
 * Provides a temporary file without a name, which the system discards once its last descriptor is
 * closed. Data is written and read at explicit offsets, so calls share no file position. Both
 * transfers handle all the bytes asked for or return false.
 */
#include "platform/scratch_file.hpp"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace platform {

FileResult<ScratchFile> ScratchFile::create(const std::filesystem::path& folder) {
    // Not every filesystem supports O_TMPFILE. If this fails for whatever reason, a named file is
    // made instead and unlinked at once; the open descriptor keeps it alive. An error returned to
    // the caller is that of the second attempt.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return ScratchFile(fd);
    std::string name = (folder / "kinema-scratch-XXXXXX").string();
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return tl::unexpected(FileError::system_error(errno).with_path(folder));
    ::unlink(name.c_str());
    return ScratchFile(fd);
}

ScratchFile& ScratchFile::operator=(ScratchFile&& other) noexcept {
    if (this != &other) {
        // The file held so far is closed first, which discards its content; the source is then set
        // to -1 so that only one object closes the descriptor.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool ScratchFile::write_at(std::uint64_t offset, std::span<const char> bytes) const {
    // A single call may write less than asked, so the span and the offset advance together: after
    // 300 of 1000 bytes, the next call writes 700 at offset + 300.
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool ScratchFile::read_at(std::uint64_t offset, std::span<char> bytes) const {
    while (!bytes.empty()) {
        const ssize_t n = ::pread(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 means the file ended before the span was full. The bytes read until then
        // stay in the caller's buffer.
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

void ScratchFile::truncate(std::uint64_t length) const {
    // Only an interrupted call is repeated; any other outcome ends the loop.
    while (::ftruncate(fd_, static_cast<off_t>(length)) != 0 && errno == EINTR) {
    }
}

}  // namespace platform
