#pragma once
// Reading a whole regular file under a size bound. The path is opened once and everything
// after asks the open file, so a file swapped in meanwhile is never read; the size is
// checked against the bound before anything is allocated, and a file that grows while it
// is read is read on to its end, never past the bound, unless the caller asks for the
// size it had when opened.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/expected.hpp"

namespace platform {

struct [[nodiscard]] RegularFileError {
    enum class Kind : std::uint8_t { TooLarge, NotRegular, IsDirectory, Changed, System };

    static RegularFileError too_large(std::uint64_t size, bool grew) { return {Kind::TooLarge, size, grew, {}, {}}; }
    static RegularFileError changed(std::uint64_t size) { return {Kind::Changed, size, false, {}, {}}; }
    static RegularFileError refusal(Kind kind) { return {kind, 0, false, {}, {}}; }
    static RegularFileError system_error(int error);

    Kind kind = Kind::System;
    std::uint64_t size = 0;  // `TooLarge`, `Changed`: the size the file had when opened
    bool grew = false;  // `TooLarge`: it passed the bound while it was read
    std::error_code system;  // `System`: the system's error (ENOMEM when memory was refused)
    std::string message;  // `System`: the system's description
};

// An open regular file (read-only, closed on exec) and its size when it was opened;
// closed when the object goes.
class RegularFile {
public:
    RegularFile(RegularFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}
    RegularFile& operator=(RegularFile&&) = delete;
    ~RegularFile();

    int fd() const { return fd_; }
    std::uint64_t size() const { return size_; }

private:
    friend tl::expected<RegularFile, RegularFileError> open_regular_file(const std::filesystem::path&, std::uint64_t);
    RegularFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    int fd_;
    std::uint64_t size_;
};

// Opens `path` without waiting on a FIFO. A folder is `IsDirectory`, anything else but a
// regular file (a FIFO, a device, a socket) `NotRegular`, a size above `limit` `TooLarge`.
tl::expected<RegularFile, RegularFileError> open_regular_file(const std::filesystem::path& path, std::uint64_t limit);

// What a read does with a file whose size is no longer the one it had when opened.
enum class SizeChange : std::uint8_t {
    Follow,  // give what it holds now
    Refuse,  // fail with `Changed`
};

// The whole file from its start, in a buffer of exactly its size. With `Follow`, a file
// that shrank since it was opened gives what it holds, and one that grew is read to its
// end, failing with `TooLarge` and `grew` once it passes `limit`; the growth is read in
// chunks and joined to the first bytes once, so memory held peaks near twice the bytes
// read. With `Refuse`, any other count of bytes than the size at open is `Changed`, and
// nothing past that size plus one byte is read.
tl::expected<std::vector<std::uint8_t>, RegularFileError> read_regular_file(RegularFile& file, std::uint64_t limit,
                                                                            SizeChange change = SizeChange::Follow);

// Opens and reads in one step.
tl::expected<std::vector<std::uint8_t>, RegularFileError> read_regular_file(const std::filesystem::path& path,
                                                                            std::uint64_t limit,
                                                                            SizeChange change = SizeChange::Follow);

}  // namespace platform
