#include "mapped_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file_error.hpp"
#include "platform/scope_guard.hpp"

namespace importing {

namespace {

tl::unexpected<std::string> system_text(int error) {
    return tl::unexpected(platform::FileError::system_error(error).display());
}

}  // namespace

tl::expected<MappedFile, std::string> MappedFile::open(const std::filesystem::path& path, std::uint64_t limit) {
    // Not blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return system_text(errno);
    const platform::ScopeGuard close_file([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0) return system_text(errno);
    if (S_ISDIR(info.st_mode)) return system_text(EISDIR);
    if (!S_ISREG(info.st_mode)) return tl::unexpected(platform::FileError::other("not a regular file").display());
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > limit) return tl::unexpected(std::string("the file is too large"));
    if (size == 0) return MappedFile(nullptr, 0);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) return system_text(errno);
    return MappedFile(static_cast<const std::uint8_t*>(mapped), size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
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

}  // namespace importing
