#pragma once
// Bytes written in order from the start of a file, through a buffer; bytes already written
// may be overwritten in place (a header completed once what follows it is known).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "zip/zip_error.hpp"

namespace document::zip {

class FileOutput {
public:
    // `fd` is open for writing and stays the caller's.
    explicit FileOutput(int fd);

    // The bytes written so far, the buffered ones too.
    std::uint64_t position() const { return flushed_ + used_; }
    // A long span goes to the file without a copy.
    ZipResult<void> append(std::span<const std::uint8_t> bytes);
    // Free room at the end of the buffer (the buffer is flushed first when it is full); the
    // caller fills a prefix of it and passes its length to `commit`.
    ZipResult<std::span<std::uint8_t>> room();
    void commit(std::size_t length) { used_ += length; }
    // `bytes` in place of those at `offset`, which must all have been written before.
    ZipResult<void> overwrite(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    ZipResult<void> flush();

private:
    ZipResult<void> write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) const;

    int fd_;
    std::vector<std::uint8_t> buffer_;
    std::size_t used_ = 0;
    std::uint64_t flushed_ = 0;  // the bytes in the file; the buffer's come after them
};

}  // namespace document::zip
