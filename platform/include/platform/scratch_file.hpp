#pragma once
// An anonymous temporary file, read and written at offsets: it has no name in any
// folder, so it is gone when closed and leaves nothing behind after a crash.

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/file_error.hpp"

namespace platform {

class ScratchFile {
public:
    // A new file in `folder`: O_TMPFILE where the file system has it, else a unique
    // random name made with mode 0600 and removed at once.
    [[nodiscard]] static FileResult<ScratchFile> create(const std::filesystem::path& folder);

    ScratchFile(ScratchFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ScratchFile& operator=(ScratchFile&& other) noexcept;
    ~ScratchFile();

    // Every byte is moved, or false. Interrupted calls are retried.
    [[nodiscard]] bool write_at(std::uint64_t offset, std::span<const char> bytes) const;
    [[nodiscard]] bool read_at(std::uint64_t offset, std::span<char> bytes) const;
    // Failures are ignored: the file only keeps some unused bytes.
    void truncate(std::uint64_t length) const;

    // Open for reading and writing while this object lives.
    int fd() const { return fd_; }

private:
    explicit ScratchFile(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
