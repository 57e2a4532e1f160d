/*
 * Opens and reads regular files under a size limit, reporting failures as values. Opening records
 * the size that fstat gives, and reading first fills a buffer of exactly that size. Since the file
 * may change in between, the reader then either refuses a changed size or takes what is there, up
 * to the limit. Reads name their own offsets, so the descriptor's file position plays no part.
 * Refused allocations are reported as ENOMEM.
 */
#include "platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Reads on past `bytes`, which holds the file's first bytes, in chunks of their own, and
// joins them to `bytes` once at the end: no buffer is grown while another is held.
tl::expected<void, RegularFileError> read_grown(int fd, Bytes& bytes, std::uint64_t size, std::uint64_t limit) {
    constexpr std::size_t kChunk = 65536;
    std::vector<Bytes> chunks;
    std::uint64_t filled = bytes.size();
    for (;;) {
        // A new chunk is started only when the last is full, so short reads keep filling the same
        // one. With 100 bytes already read of a file now 70100 long, the first chunk takes 65536
        // and the second 4464.
        if (chunks.empty() || chunks.back().size() == kChunk) {
            auto made =
                unless_refused([&] { chunks.emplace_back().reserve(kChunk); }, RegularFileError::system_error(ENOMEM));
            if (!made) return failure(made.error());
        }
        Bytes& chunk = chunks.back();
        const std::size_t used = chunk.size();
        // The capacity was reserved above, so this doesn't allocate. The resize after the read
        // trims the chunk to the bytes that really arrived.
        chunk.resize(kChunk);
        const auto got = read_some(fd, filled, chunk.data() + used, kChunk - used);
        if (!got) return failure(got.error());
        chunk.resize(used + *got);
        if (*got == 0) break;
        filled += *got;
        // Checked after each read, so a file that keeps growing can't be read without end.
        // Reaching the limit exactly is still allowed.
        if (filled > limit) return failure(RegularFileError::too_large(size, true));
    }
    auto joined = unless_refused([&] { bytes.reserve(std::size_t(filled)); }, RegularFileError::system_error(ENOMEM));
    if (!joined) return failure(joined.error());
    for (Bytes& chunk : chunks) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
        // Swapping with an empty vector frees the chunk's memory at once, where clear() would keep
        // its capacity.
        Bytes().swap(chunk);
    }
    return {};
}

// Whether anything lies past `size`.
tl::expected<bool, RegularFileError> reaches_past(int fd, std::uint64_t size) {
    std::uint8_t byte = 0;
    const auto got = read_some(fd, size, &byte, 1);
    if (!got) return failure(got.error());
    return *got != 0;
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
    // Without O_NONBLOCK, opening a FIFO that has no writer would block here, before its type
    // could be checked.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failure(RegularFileError::system_error(errno));
    // Takes ownership of the descriptor before the checks, so that each early return below closes
    // it.
    RegularFile file(fd, 0);
    struct stat info {};
    // Asks the open descriptor, not the path, so the answers concern the very file that will be
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return failure(RegularFileError::system_error(errno));
    if (S_ISDIR(info.st_mode)) return failure(RegularFileError::refusal(RegularFileError::Kind::IsDirectory));
    if (!S_ISREG(info.st_mode)) return failure(RegularFileError::refusal(RegularFileError::Kind::NotRegular));
    file.size_ = std::uint64_t(info.st_size);
    if (file.size_ > limit) return failure(RegularFileError::too_large(file.size_, false));
    return file;
}

tl::expected<std::vector<std::uint8_t>, RegularFileError> read_regular_file(RegularFile& file, std::uint64_t limit,
                                                                            SizeChange change) {
    const std::uint64_t size = file.size();
    // Repeated because the file may have been opened under a different limit.
    if (size > limit) return failure(RegularFileError::too_large(size, false));
    Bytes bytes;
    auto made = unless_refused([&] { bytes.resize(std::size_t(size)); }, RegularFileError::system_error(ENOMEM));
    if (!made) return failure(made.error());
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const auto got = read_some(file.fd(), filled, bytes.data() + filled, bytes.size() - filled);
        if (!got) return failure(got.error());
        // The file ended before its recorded size; the test after the loop tells this from a full
        // read.
        if (*got == 0) break;
        filled += *got;
    }
    if (filled < bytes.size()) {
        if (change == SizeChange::Refuse) return failure(RegularFileError::changed(size));
        bytes.resize(filled);
        bytes.shrink_to_fit();
        return bytes;
    }
    if (change == SizeChange::Refuse) {
        const auto past = reaches_past(file.fd(), size);
        if (!past) return failure(past.error());
        if (*past) return failure(RegularFileError::changed(size));
        return bytes;
    }
    // Also covers files that report size 0 yet have content, as many under /proc do: the loop
    // above reads nothing and all the bytes arrive here.
    if (auto rest = read_grown(file.fd(), bytes, size, limit); !rest) return failure(rest.error());
    return bytes;
}

tl::expected<std::vector<std::uint8_t>, RegularFileError> read_regular_file(const std::filesystem::path& path,
                                                                            std::uint64_t limit, SizeChange change) {
    auto file = open_regular_file(path, limit);
    if (!file) return failure(file.error());
    return read_regular_file(*file, limit, change);
}

}  // namespace platform
