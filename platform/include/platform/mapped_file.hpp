#pragma once
// An open file mapped read-only and private into memory: its pages are read on first use,
// and the kernel may drop clean ones under memory pressure and read them again. A mapped
// file that another program cuts short faults where the lost pages are touched, so map
// only files nobody else can change.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/expected.hpp"
#include "platform/regular_file.hpp"

namespace platform {

class MappedFile {
public:
    // How the pages will be read, so that the kernel reads ahead or not.
    enum class Access : std::uint8_t { Normal, Random };

    // The first `size` bytes of the open file `fd`; the mapping outlives the descriptor.
    // An empty file maps nothing and has no bytes. The system's error when it cannot map.
    [[nodiscard]] static tl::expected<MappedFile, RegularFileError> map(int fd, std::uint64_t size,
                                                                        Access access = Access::Normal);
    // The whole of `file` at the size it had when opened.
    [[nodiscard]] static tl::expected<MappedFile, RegularFileError> map(const RegularFile& file,
                                                                        Access access = Access::Normal) {
        return map(file.fd(), file.size(), access);
    }

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // Valid while this object lives.
    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    void unmap();

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace platform
