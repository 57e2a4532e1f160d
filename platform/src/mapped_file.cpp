/*
 * Maps a file's bytes read-only into memory and owns the mapping until destruction. Moving hands
 * the mapping over and leaves the source empty, so that each mapping is released once.
 */
#include "platform/mapped_file.hpp"

#include <sys/mman.h>

#include <cerrno>
#include <limits>
#include <utility>

namespace platform {

tl::expected<MappedFile, RegularFileError> MappedFile::map(int fd, std::uint64_t size, Access access) {
    // mmap rejects a length of zero, so an empty file is represented by a null pointer and size 0,
    // which unmap() skips.
    if (size == 0) return MappedFile(nullptr, 0);
    // Matters where size_t is narrower than 64 bits: the casts below would otherwise cut the size
    // short and map only part of the file.
    if (size > std::numeric_limits<std::size_t>::max()) return tl::unexpected(RegularFileError::system_error(ENOMEM));
    void* mapped = ::mmap(nullptr, std::size_t(size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) return tl::unexpected(RegularFileError::system_error(errno));
    // Only advice: a mapping the kernel reads ahead on still works.
    if (access == Access::Random) ::madvise(mapped, std::size_t(size), MADV_RANDOM);
    return MappedFile(static_cast<const std::uint8_t*>(mapped), std::size_t(size));
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this test, self-assignment would unmap the pages and lose them.
    if (this != &other) {
        unmap();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

MappedFile::~MappedFile() { unmap(); }

void MappedFile::unmap() {
    // The pages are only read, so nothing is lost if this fails.
    if (data_ != nullptr) ::munmap(const_cast<std::uint8_t*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace platform
