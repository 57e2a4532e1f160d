/*
 * Opens regular files for reading within a size limit and owns their descriptors, closing each one
 * once. Asset paths are resolved against the project folder here too.
 */
#include "media-core/media_file.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace media_core {

MediaFile& MediaFile::operator=(MediaFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        size_ = other.size_;
        // Leaves the source without a descriptor, so its destructor can't close the one taken
        // over.
        other.fd_ = -1;
    }
    return *this;
}

MediaFile::~MediaFile() {
    if (fd_ >= 0) ::close(fd_);
}

tl::expected<MediaFile, MediaError> open_media_file(const std::filesystem::path& path, const MediaLimits& limits) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before the file type could
    // be checked.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return tl::unexpected(MediaError::io(std::error_code(errno, std::generic_category())));
    // Owns the descriptor from here, so every early return below closes it.
    MediaFile file(fd, 0);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return tl::unexpected(MediaError::io(std::error_code(errno, std::generic_category())));
    if (!S_ISREG(st.st_mode)) return tl::unexpected(invalid("the path is not a regular file"));
    if (std::uint64_t(st.st_size) > limits.max_file_bytes)
        return tl::unexpected(over_limit("the file is larger than allowed"));
    // Reads block as usual from here on.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.size_ = std::uint64_t(st.st_size);
    return file;
}

std::filesystem::path resolve_asset_path(const std::filesystem::path& project_folder, const std::string& path) {
    // An absolute path ignores the project folder; "clips/a.mov" is looked up inside it.
    if (!path.empty() && path.front() == '/') return path;
    return project_folder / path;
}

}  // namespace media_core
