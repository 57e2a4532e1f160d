#pragma once
// A file open for reading, closed when the object goes. Opening does not wait for a writer
// when the path names a FIFO: the reader then refuses it as no regular file.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/file_error.hpp"

namespace document {

class ReadOnlyFile {
public:
    [[nodiscard]] static platform::FileResult<ReadOnlyFile> open(const std::filesystem::path& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return tl::make_unexpected(platform::FileError::system_error(errno));
        return ReadOnlyFile(fd);
    }
    ReadOnlyFile(ReadOnlyFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ReadOnlyFile& operator=(ReadOnlyFile&&) = delete;
    ~ReadOnlyFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    int fd() const { return fd_; }

private:
    explicit ReadOnlyFile(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace document
