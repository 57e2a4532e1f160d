#pragma once
// A whole file mapped read-only into memory instead of copied: its pages are read on first
// use, and the kernel may drop clean ones under memory pressure and read them again.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/expected.hpp"

namespace importing {

class MappedFile {
public:
    // The file when it is a regular file of at most `limit` bytes ("the file is too large"
    // otherwise, "Is a directory" for a folder, "not a regular file" for a FIFO or a device),
    // or the system's error text. An empty file maps nothing and has no bytes.
    [[nodiscard]] static tl::expected<MappedFile, std::string> open(const std::filesystem::path& path,
                                                                    std::uint64_t limit);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // Valid while this object lives. A file cut short by another program after it was
    // mapped faults when the lost pages are touched.
    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    void unmap();

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace importing
