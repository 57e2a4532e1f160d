/*
 * Creates a randomly named file in the target's own folder, so that the closing rename stays
 * inside one folder. Creation settles the real target and remembers its permission bits; commit
 * flushes, sets the bits, renames and gives up the descriptor, in that order. The descriptor is
 * also the mark of ownership: while it is not negative the destructor unlinks the file, so a
 * commit that fails leaves the old target in place.
 */
#include "temp_movie_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

namespace media {

namespace {

constexpr int kMaxAttempts = 65536;
constexpr int kMaxLinkDepth = 40;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

MediaError io_error(int code) { return MediaError::io(std::error_code(code, std::generic_category())); }
MediaError file_error(std::string text) { return MediaError::of(MediaError::Kind::Io, std::move(text)); }

std::string random_name(std::mt19937_64& random) {
    std::string name = ".";
    std::uniform_int_distribution<std::size_t> pick(0, kNameLetters.size() - 1);
    for (int i = 0; i < 6; ++i) name += kNameLetters[pick(random)];
    return name + ".tmp";
}

bool flush_fd(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// The file a target path finally stands for: each link's destination, resolved against
// the link's own folder, up to the depth the system itself follows.
tl::expected<std::filesystem::path, MediaError> resolve_links(std::filesystem::path target) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code ec;
        // A path that does not exist is no link either, so a new target comes back as it is.
        if (!std::filesystem::is_symlink(target, ec)) return target;
        const std::filesystem::path to = std::filesystem::read_symlink(target, ec);
        if (ec) return target;
        // A link /a/link to b/movie.mp4 leads to /a/b/movie.mp4.
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return tl::unexpected(io_error(ELOOP));
}

}  // namespace

tl::expected<TempMovieFile, MediaError> TempMovieFile::create(const std::filesystem::path& requested) {
    auto resolved = resolve_links(requested);
    if (!resolved) return tl::unexpected(resolved.error());
    // A bare file name has an empty parent path; the absolute form gives it a folder to create in
    // and to flush.
    std::filesystem::path target = std::filesystem::absolute(*resolved);
    std::optional<mode_t> mode;
    struct stat st{};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return tl::unexpected(file_error("the target is a folder"));
        // Refused only if nobody may write: 0444 is, 0644 is not.
        if ((st.st_mode & 0222) == 0) return tl::unexpected(file_error("the file is read-only"));
        mode = st.st_mode & 07777;
    }
    const std::filesystem::path folder = target.parent_path();
    std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        std::filesystem::path path = folder / random_name(random);
        // With `O_EXCL` a name already taken fails with `EEXIST`, which alone is worth another
        // name.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return TempMovieFile(std::move(target), std::move(path), fd, mode);
        if (errno != EEXIST) return tl::unexpected(io_error(errno));
    }
    return tl::unexpected(file_error("too many temporary files exist"));
}

TempMovieFile::TempMovieFile(TempMovieFile&& other) noexcept
    : target_(std::move(other.target_)), path_(std::move(other.path_)), fd_(other.fd_), mode_(other.mode_) {
    other.fd_ = -1;
}

TempMovieFile::~TempMovieFile() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
}

tl::expected<void, MediaError> TempMovieFile::commit() {
    if (!flush_fd(fd_)) return tl::unexpected(io_error(errno));
    if (mode_ && ::fchmod(fd_, *mode_) != 0) return tl::unexpected(io_error(errno));
    if (::rename(path_.c_str(), target_.c_str()) != 0) return tl::unexpected(io_error(errno));
    ::close(fd_);
    // The temporary name is gone after the rename; -1 keeps the destructor from unlinking it or
    // closing the descriptor twice.
    fd_ = -1;
    const int dir = ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        flush_fd(dir);  // the move is done; a folder that cannot flush changes nothing
        ::close(dir);
    }
    return {};
}

}  // namespace media
