/*
 * Replaces a file in one step: the bytes go to a new file beside the target, are flushed to disk,
 * and are then renamed over it, so the target holds the old contents or the new ones, not a mix.
 * The order is create, write any number of times, then commit. While `fd_` is not negative the
 * object owns the temporary file, and destroying it then removes that file.
 */
#include "pictures/psd/atomic_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace pictures::psd {

namespace {

constexpr int kNameAttempts = 16;

PsdError failure(std::string_view text) { return PsdError::write(std::string(text)); }
PsdError system_failure(int error) { return PsdError::write(std::strerror(error)); }

std::string random_part() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

// The new name is part of the folder's own data, so it is flushed apart from the file. Failure is
// ignored, as the rename has already happened.
void sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(int fd, std::filesystem::path target, std::filesystem::path temporary)
    : fd_(fd), target_(std::move(target)), temporary_(std::move(temporary)) {}

// The source is left with -1, so its destructor neither closes the descriptor nor deletes the file
// that now belongs to the new object.
AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), target_(std::move(other.target_)), temporary_(std::move(other.temporary_)) {}

AtomicFile::~AtomicFile() { abandon(); }

// Does nothing once `fd_` is -1, so a failed commit and the destructor after it can both call it.
void AtomicFile::abandon() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temporary_.c_str());
    fd_ = -1;
}

PsdResult<AtomicFile> AtomicFile::create(const std::filesystem::path& target) {
    // A bare name such as "a.psd" gets a parent folder this way, and a later change of working
    // directory cannot redirect the rename.
    const std::filesystem::path absolute = target.is_absolute() ? target : std::filesystem::current_path() / target;
    const std::filesystem::path parent = absolute.parent_path();
    struct stat info {};
    if (::stat(parent.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return tl::make_unexpected(failure("no parent directory"));
    if (::lstat(absolute.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return tl::make_unexpected(failure("the target is a folder"));
        // A rename needs write access to the folder, not to the file, so without this test a
        // read-only target would be replaced.
        if (::access(absolute.c_str(), W_OK) != 0) return tl::make_unexpected(failure("the file is read-only"));
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path temporary = absolute;
        temporary += ".tmp-" + random_part();
        // O_EXCL fails with EEXIST when the name is taken, so an existing file is not overwritten;
        // only that error leads to another random name.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return AtomicFile(fd, absolute, std::move(temporary));
        if (errno != EEXIST) return tl::make_unexpected(system_failure(errno));
    }
    return tl::make_unexpected(failure("too many temporary files exist"));
}

PsdResult<void> AtomicFile::write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so EIO stands in for it.
        if (n <= 0) return tl::make_unexpected(system_failure(n < 0 ? errno : EIO));
        bytes = bytes.subspan(std::size_t(n));
    }
    return {};
}

PsdResult<void> AtomicFile::commit() {
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd_) != 0) {
        // Kept first, because closing and unlinking can overwrite errno.
        const int error = errno;
        abandon();
        return tl::make_unexpected(system_failure(error));
    }
    // Ownership ends before the close, so the destructor cannot close the same number again.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        return tl::make_unexpected(system_failure(error));
    }
    sync_folder(target_.parent_path());
    return {};
}

PsdResult<void> store_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    auto file = AtomicFile::create(target);
    if (!file) return tl::make_unexpected(file.error());
    if (auto written = file->write(bytes); !written) return written;
    return file->commit();
}

}  // namespace pictures::psd
