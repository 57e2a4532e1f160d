#pragma once
// The bytes an archive is read from: a file read by position, or bytes in memory. A source
// is a handle, copied freely; the file or the bytes stay the caller's and must outlive
// every copy.

#include <cstdint>
#include <span>

#include "zip/zip_error.hpp"

namespace document::zip {

class ByteSource {
public:
    // The file open for reading at `fd`, of the size it has now.
    static ZipResult<ByteSource> file(int fd);
    static ByteSource memory(std::span<const std::uint8_t> bytes);

    std::uint64_t size() const { return size_; }
    // Exactly `out.size()` bytes from `offset`; a range past the end, or a file that has
    // become shorter, is an error.
    ZipResult<void> read_at(std::uint64_t offset, std::span<std::uint8_t> out) const;

private:
    ByteSource(int fd, std::span<const std::uint8_t> bytes, std::uint64_t size) : fd_(fd), bytes_(bytes), size_(size) {}
    int fd_ = -1;  // -1 for bytes in memory
    std::span<const std::uint8_t> bytes_;
    std::uint64_t size_ = 0;
};

}  // namespace document::zip
