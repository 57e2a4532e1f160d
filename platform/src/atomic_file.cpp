#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

namespace {

constexpr int kNameAttempts = 65536;
// Attempts made before the generator is reseeded from the system's entropy.
constexpr int kAttemptsBeforeReseed = 3;
constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kNameLength = 6;

// The call, again while it is interrupted; its result, or -1 with errno set.
template <class Call>
auto again_while_interrupted(Call call) {
    for (;;) {
        const auto rc = call();
        if (rc >= 0 || errno != EINTR) return rc;
    }
}

// Temporary names, from a fast generator (splitmix64) of the calling thread.
class NameSource {
public:
    NameSource() {
        if (!reseed()) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            state_ = std::uint64_t(now) ^ std::uint64_t(reinterpret_cast<std::uintptr_t>(this));
        }
    }

    // False when the system gave no entropy; the state then runs on.
    bool reseed() {
        std::uint64_t seed = 0;
        if (::getentropy(&seed, sizeof seed) != 0) return false;
        state_ = seed;
        return true;
    }

    std::string name() {
        std::string out = ".";
        while (out.size() < 1 + kNameLength) {
            std::uint64_t bits = next();
            for (int byte = 0; byte < 8 && out.size() < 1 + kNameLength; ++byte, bits >>= 8) {
                // 248 is the largest multiple of 62 a byte holds: keeping only bytes below it
                // keeps every letter equally likely.
                const unsigned value = unsigned(bits & 0xFF);
                if (value < 4 * kNameLetters.size()) out += kNameLetters[value % kNameLetters.size()];
            }
        }
        return out + ".tmp";
    }

private:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_ = 0;
};

NameSource& thread_names() {
    thread_local NameSource names;
    return names;
}

// Claims a fresh temporary name in `folder` with `make`, which creates the file at a path
// and returns 0 or an errno value.
template <class Make>
FileResult<std::filesystem::path> claim_temporary_name(const std::filesystem::path& folder, Make make) {
    std::error_code error;
    const std::filesystem::path absolute =
        folder.is_absolute() ? folder : std::filesystem::current_path(error) / folder;
    if (error) return tl::make_unexpected(FileError::system_error(error.value()));
    NameSource& names = thread_names();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (attempt == kAttemptsBeforeReseed) names.reseed();
        std::filesystem::path path = absolute / names.name();
        const int failure = make(path);
        if (failure == 0) return path;
        if (failure != EEXIST) return tl::make_unexpected(FileError::system_error(failure).with_path(path));
    }
    return tl::make_unexpected(FileError::refusal(FileError::Kind::TooManyTemporaries).with_path(absolute));
}

// The target with a final symbolic link replaced by the canonical path of what it names.
FileResult<std::filesystem::path> resolve_target(const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(target, error);
    if (error) return tl::make_unexpected(FileError::system_error(error.value()));
    struct stat info {};
    if (::lstat(absolute.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return absolute;
    const std::unique_ptr<char, decltype(&std::free)> canonical(::realpath(absolute.c_str(), nullptr), &std::free);
    if (!canonical) return tl::make_unexpected(FileError::system_error(errno));
    return std::filesystem::path(canonical.get());
}

// The old owner as far as the writer may give it: user and group, else the group alone,
// else neither, which leaves the writer as the owner, as for any new file. Someone other
// than root may only keep a group they belong to, and in a user namespace an id that the
// namespace does not map cannot be given at all.
void keep_owner(int fd, uid_t user, gid_t group) {
    if (::fchown(fd, user, group) == 0) return;
    (void)::fchown(fd, uid_t(-1), group);
}

}  // namespace

FileResult<TemporarySibling> create_temp_sibling(const std::filesystem::path& folder) {
    int fd = -1;
    auto path = claim_temporary_name(folder, [&fd](const std::filesystem::path& candidate) {
        fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return fd >= 0 ? 0 : errno;
    });
    if (!path) return tl::make_unexpected(std::move(path.error()));
    return TemporarySibling{fd, *std::move(path)};
}

FileResult<std::filesystem::path> link_temp_sibling(const std::filesystem::path& file,
                                                    const std::filesystem::path& folder) {
    return claim_temporary_name(folder, [&file](const std::filesystem::path& candidate) {
        return ::link(file.c_str(), candidate.c_str()) == 0 ? 0 : errno;
    });
}

void sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    again_while_interrupted([fd] { return ::fsync(fd); });
    ::close(fd);
}

FileResult<void> write_all(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = again_while_interrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (n < 0) return tl::make_unexpected(FileError::system_error(errno));
        if (n == 0) return tl::make_unexpected(FileError::refusal(FileError::Kind::ShortWrite));
        bytes = bytes.subspan(std::size_t(n));
    }
    return {};
}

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

FileError AtomicFile::fail(FileError error) {
    abandon();
    return error;
}

FileResult<AtomicFile> AtomicFile::create(const std::filesystem::path& target) {
    auto resolved = resolve_target(target);
    if (!resolved) return tl::make_unexpected(std::move(resolved.error()));
    Owner owner;
    struct stat info {};
    // A target that cannot be looked at (normally: there is none yet) is a new file.
    if (::stat(resolved->c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return tl::make_unexpected(FileError::refusal(FileError::Kind::TargetIsFolder));
        if ((info.st_mode & 0222) == 0) return tl::make_unexpected(FileError::refusal(FileError::Kind::ReadOnly));
        owner = Owner{.mode = mode_t(info.st_mode & 07777), .user = info.st_uid, .group = info.st_gid, .existed = true};
    }
    auto temporary = create_temp_sibling(resolved->parent_path());
    if (!temporary) return tl::make_unexpected(std::move(temporary.error()));
    return AtomicFile(temporary->fd, *std::move(resolved), std::move(temporary->path), owner);
}

FileResult<void> AtomicFile::write(std::span<const std::uint8_t> bytes) { return write_all(fd_, bytes); }

FileResult<void> AtomicFile::commit(const BeforeReplace& before_replace) {
    const auto system_failure = [this] { return tl::make_unexpected(fail(FileError::system_error(errno))); };
    // The owner first: a change of owner clears the set-user and set-group bits.
    if (owner_.existed) {
        keep_owner(fd_, owner_.user, owner_.group);
        if (again_while_interrupted([this] { return ::fchmod(fd_, owner_.mode); }) != 0) return system_failure();
    }
    if (again_while_interrupted([this] { return ::fsync(fd_); }) != 0) return system_failure();
    if (owner_.existed && before_replace) {
        if (auto done = before_replace(target_); !done) return tl::make_unexpected(fail(std::move(done.error())));
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        return tl::make_unexpected(FileError::system_error(error));
    }
    sync_folder(target_.parent_path());
    return {};
}

FileResult<void> write_file_atomically(const std::filesystem::path& target, const ContentWriter& write,
                                       const BeforeReplace& before_replace) {
    auto file = AtomicFile::create(target);
    if (!file) return tl::make_unexpected(std::move(file.error()));
    if (auto written = write(file->fd()); !written) return written;
    return file->commit(before_replace);
}

FileResult<void> store_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    return write_file_atomically(target, [bytes](int fd) { return write_all(fd, bytes); });
}

int rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

}  // namespace platform
