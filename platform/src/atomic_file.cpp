#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>

#include "platform/hex.hpp"

namespace platform {

namespace {

constexpr int kNameAttempts = 16;
// The kernel's own bound on links followed in one lookup.
constexpr int kMaxLinks = 40;
constexpr mode_t kDefaultUmask = 022;

// fsync, again while interrupted.
int sync_fd(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// A short name, so that targets whose names are near the file system's limit can still be saved.
std::string temporary_name() {
    std::random_device device;
    const std::uint32_t value = device();
    const std::uint8_t bytes[] = {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                                  std::uint8_t(value)};
    std::string name = ".~";
    append_hex(name, bytes);
    return name;
}

// The file a chain of symbolic links ends at (which need not exist yet).
FileResult<std::filesystem::path> final_target(std::filesystem::path path) {
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) return tl::make_unexpected(FileError::system_error(error.value()));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return tl::make_unexpected(FileError::system_error(ELOOP));
}

// The process's umask, read without changing it (calling umask() would race with other threads).
mode_t current_umask() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            unsigned value = 0;
            if (status >> std::oct >> value) return mode_t(value);
            break;
        }
    }
    return kDefaultUmask;
}

// Makes the rename durable; the file has replaced the target by then, so a folder that
// cannot be flushed changes nothing about the outcome.
void sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    sync_fd(fd);
    ::close(fd);
}

// Someone other than root may only keep the group, and only one they belong to; a refusal
// leaves the writer as the owner, as for any new file.
bool keep_owner(int fd, uid_t user, gid_t group) {
    if (::fchown(fd, user, group) == 0) return true;
    if (errno != EPERM) return false;
    return ::fchown(fd, uid_t(-1), group) == 0 || errno == EPERM;
}

}  // namespace

AtomicFile::AtomicFile(int fd, std::filesystem::path target, std::filesystem::path temporary, Owner owner)
    : fd_(fd), owner_(owner), target_(std::move(target)), temporary_(std::move(temporary)) {}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), owner_(other.owner_), target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)) {}

AtomicFile::~AtomicFile() { abandon(); }

void AtomicFile::abandon() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temporary_.c_str());
    fd_ = -1;
}

FileResult<void> AtomicFile::fail(int error) {
    abandon();
    return tl::make_unexpected(FileError::system_error(error));
}

FileResult<AtomicFile> AtomicFile::create(const std::filesystem::path& target) {
    const std::filesystem::path absolute = target.is_absolute() ? target : std::filesystem::current_path() / target;
    auto resolved = final_target(absolute);
    if (!resolved) return tl::make_unexpected(resolved.error());
    const std::filesystem::path parent = resolved->parent_path();
    struct stat info {};
    if (::stat(parent.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return tl::make_unexpected(FileError::refusal(FileError::Kind::NoParent));
    Owner owner{.mode = mode_t(0666 & ~current_umask())};
    if (::stat(resolved->c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return tl::make_unexpected(FileError::refusal(FileError::Kind::TargetIsFolder));
        // Read-only is a file without any write bit, whoever asks: the file is replaced, not
        // written to, so what counts beyond that is whether its folder takes the new one.
        if ((info.st_mode & 0222) == 0) {
            return tl::make_unexpected(FileError::refusal(FileError::Kind::ReadOnly));
        }
        owner = Owner{.mode = mode_t(info.st_mode & 07777), .user = info.st_uid, .group = info.st_gid, .existed = true};
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path temporary = parent / temporary_name();
        const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return AtomicFile(fd, *std::move(resolved), std::move(temporary), owner);
        if (errno != EEXIST) return tl::make_unexpected(FileError::system_error(errno));
    }
    return tl::make_unexpected(FileError::refusal(FileError::Kind::TooManyTemporaries));
}

FileResult<void> AtomicFile::write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return tl::make_unexpected(FileError::system_error(n < 0 ? errno : EIO));
        bytes = bytes.subspan(std::size_t(n));
    }
    return {};
}

FileResult<void> AtomicFile::commit() {
    if (owner_.existed && !keep_owner(fd_, owner_.user, owner_.group)) return fail(errno);
    if (::fchmod(fd_, owner_.mode) != 0) return fail(errno);
    if (sync_fd(fd_) != 0) return fail(errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        return tl::make_unexpected(FileError::system_error(error));
    }
    sync_folder(target_.parent_path());
    return {};
}

FileResult<void> store_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    auto file = AtomicFile::create(target);
    if (!file) return tl::make_unexpected(file.error());
    if (auto written = file->write(bytes); !written) return written;
    return file->commit();
}

}  // namespace platform
