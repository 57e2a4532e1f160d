#pragma once
// Opening a media path that came from a project or an import. Only a regular file opens,
// and only up to `MediaLimits::max_file_bytes`: never a device such as /dev/zero, a FIFO
// or a socket. The descriptor is opened without blocking, so a FIFO cannot stall the
// caller before it is refused.

#include <cstdint>
#include <filesystem>

#include "media-core/media_error.hpp"
#include "media-core/media_limits.hpp"
#include "platform/expected.hpp"

namespace media_core {

class MediaFile {
public:
    MediaFile(MediaFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }
    MediaFile& operator=(MediaFile&& other) noexcept;
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;
    ~MediaFile();

    int fd() const { return fd_; }
    std::uint64_t size() const { return size_; }

private:
    friend tl::expected<MediaFile, MediaError> open_media_file(const std::filesystem::path&, const MediaLimits&);
    MediaFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    int fd_;
    std::uint64_t size_;
};

// `Io` when it cannot be opened, `Invalid` "the path is not a regular file", `Limit` "the
// file is larger than allowed".
tl::expected<MediaFile, MediaError> open_media_file(const std::filesystem::path& path, const MediaLimits& limits);

// A relative asset path joined to the project folder; an absolute one as it is.
std::filesystem::path resolve_asset_path(const std::filesystem::path& project_folder, const std::string& path);

}  // namespace media_core
