#pragma once
// The file a movie is written into before it replaces its target: created exclusively
// beside the target, never followed through a link, held open by descriptor, removed on
// any failure, and moved over the target only once complete and flushed.

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include <tl/expected.hpp>

#include "media-core/media_error.hpp"

namespace media {

class TempMovieFile {
public:
    // Resolves a link target, refuses a folder or a read-only file, then creates the file.
    static tl::expected<TempMovieFile, MediaError> create(const std::filesystem::path& target);

    TempMovieFile(TempMovieFile&& other) noexcept;
    TempMovieFile& operator=(TempMovieFile&&) = delete;
    ~TempMovieFile();  // removes the file unless committed

    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }

    // Flushes, takes the target's permission bits, moves over the target, flushes the folder.
    tl::expected<void, MediaError> commit();

private:
    TempMovieFile(std::filesystem::path target, std::filesystem::path path, int fd, std::optional<mode_t> mode)
        : target_(std::move(target)), path_(std::move(path)), fd_(fd), mode_(mode) {}
    std::filesystem::path target_;
    std::filesystem::path path_;
    int fd_;
    std::optional<mode_t> mode_;  // the replaced file's permission bits
};

}  // namespace media
