/*
 * Maps a regular file for reading and gives the mapping exactly one owner, which unmaps it on
 * destruction or when another mapping is moved in.
 */
#include "mapped_file.hpp"

#include <sys/mman.h>

#include <cerrno>
#include <utility>

#include "import/read_file_limited.hpp"
#include "platform/file_error.hpp"
#include "platform/regular_file.hpp"

namespace importing {

tl::expected<MappedFile, std::string> MappedFile::open(const std::filesystem::path& path, std::uint64_t limit) {
    auto file = platform::open_regular_file(path, limit);
    if (!file) return tl::unexpected(read_failure_text(file.error()));
    // mmap refuses a length of zero, so an empty file becomes a null pointer and no bytes.
    if (file->size() == 0) return MappedFile(nullptr, 0);
    // A mapping stays valid after its descriptor is closed, so `file` need not outlive this call.
    void* mapped = ::mmap(nullptr, file->size(), PROT_READ, MAP_PRIVATE, file->fd(), 0);
    if (mapped == MAP_FAILED) return tl::unexpected(platform::FileError::system_error(errno).display());
    return MappedFile(static_cast<const std::uint8_t*>(mapped), file->size());
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this check a self-move would unmap the object's own pages.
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
    // Cleared so that a second call finds nothing to unmap.
    data_ = nullptr;
    size_ = 0;
}

}  // namespace importing
