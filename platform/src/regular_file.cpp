#include "platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/refused_allocation.hpp"

namespace platform {

namespace {

using Bytes = std::vector<std::uint8_t>;
using ReadResult = tl::expected<Bytes, RegularFileError>;

tl::unexpected<RegularFileError> failure(RegularFileError error) { return tl::unexpected(std::move(error)); }

// Bytes read into `at` from `offset` on, retrying where interrupted; 0 at the end of the file.
tl::expected<std::size_t, RegularFileError> read_some(int fd, std::uint64_t offset, std::uint8_t* at,
                                                      std::size_t room) {
    for (;;) {
        const ssize_t got = ::pread(fd, at, room, off_t(offset));
        if (got >= 0) return std::size_t(got);
        if (errno != EINTR) return failure(RegularFileError::system_error(errno));
    }
}

// Reads on past `bytes`, which is full, through a chunk of its own, growing `bytes` by at
// most doubling and never past `limit`.
tl::expected<void, RegularFileError> read_grown(int fd, Bytes& bytes, std::uint64_t size, std::uint64_t limit) {
    std::uint8_t chunk[16384];
    for (;;) {
        const auto got = read_some(fd, bytes.size(), chunk, sizeof chunk);
        if (!got) return failure(got.error());
        if (*got == 0) return {};
        const std::uint64_t filled = bytes.size() + *got;
        if (filled > limit) return failure(RegularFileError::too_large(size, true));
        if (filled > bytes.capacity()) {
            const std::uint64_t room =
                std::min<std::uint64_t>(limit, std::max<std::uint64_t>(filled, 2 * bytes.size()));
            auto grown =
                unless_refused([&] { bytes.reserve(std::size_t(room)); }, RegularFileError::system_error(ENOMEM));
            if (!grown) return failure(grown.error());
        }
        bytes.insert(bytes.end(), chunk, chunk + *got);
    }
}

}  // namespace

RegularFileError RegularFileError::system_error(int error) {
    const std::error_code code(error, std::generic_category());
    return {Kind::System, 0, false, code, code.message()};
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

tl::expected<RegularFile, RegularFileError> open_regular_file(const std::filesystem::path& path, std::uint64_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failure(RegularFileError::system_error(errno));
    RegularFile file(fd, 0);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failure(RegularFileError::system_error(errno));
    if (S_ISDIR(info.st_mode)) return failure(RegularFileError::refusal(RegularFileError::Kind::IsDirectory));
    if (!S_ISREG(info.st_mode)) return failure(RegularFileError::refusal(RegularFileError::Kind::NotRegular));
    file.size_ = std::uint64_t(info.st_size);
    if (file.size_ > limit) return failure(RegularFileError::too_large(file.size_, false));
    return file;
}

tl::expected<std::vector<std::uint8_t>, RegularFileError> read_regular_file(RegularFile& file, std::uint64_t limit) {
    const std::uint64_t size = file.size();
    if (size > limit) return failure(RegularFileError::too_large(size, false));
    Bytes bytes;
    auto made = unless_refused([&] { bytes.resize(std::size_t(size)); }, RegularFileError::system_error(ENOMEM));
    if (!made) return failure(made.error());
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const auto got = read_some(file.fd(), filled, bytes.data() + filled, bytes.size() - filled);
        if (!got) return failure(got.error());
        if (*got == 0) break;
        filled += *got;
    }
    if (filled < bytes.size()) {
        bytes.resize(filled);
        return bytes;
    }
    if (auto rest = read_grown(file.fd(), bytes, size, limit); !rest) return failure(rest.error());
    return bytes;
}

tl::expected<std::vector<std::uint8_t>, RegularFileError> read_regular_file(const std::filesystem::path& path,
                                                                            std::uint64_t limit) {
    auto file = open_regular_file(path, limit);
    if (!file) return failure(file.error());
    return read_regular_file(*file, limit);
}

}  // namespace platform
