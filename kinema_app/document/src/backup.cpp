#include "document/backup.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/atomic_file.hpp"
#include "platform/scope_guard.hpp"

namespace document {

namespace {

namespace fs = std::filesystem;
using platform::FileError;
using platform::FileResult;

constexpr std::size_t kCopyBlock = std::size_t(1) << 16;

// What `link` answers on file systems (or with settings) that give no hard links here.
bool links_refused(const FileError& error) {
    constexpr std::array kRefusals{EXDEV, EPERM, EMLINK, ENOTSUP, EOPNOTSUPP, ENOSYS};
    return error.kind == FileError::Kind::System &&
           std::ranges::find(kRefusals, error.system.value()) != kRefusals.end();
}

FileResult<void> system_failure() { return tl::make_unexpected(FileError::system_error(errno)); }

// Copies the open file `from` into `to`, from its current offset to its end.
FileResult<void> copy_rest(int from, int to) {
    std::vector<std::uint8_t> block(kCopyBlock);
    for (;;) {
        ssize_t n;
        do {
            n = ::read(from, block.data(), block.size());
        } while (n < 0 && errno == EINTR);
        if (n < 0) return system_failure();
        if (n == 0) return {};
        if (auto written = platform::write_all(to, std::span(block).first(std::size_t(n))); !written) return written;
    }
}

// Puts the file at `temporary` in the place of `backup`, whatever that name held; the
// temporary file is removed when that fails.
FileResult<void> rename_over(const fs::path& temporary, const fs::path& backup) {
    if (::rename(temporary.c_str(), backup.c_str()) == 0) return {};
    const int error = errno;
    ::unlink(temporary.c_str());
    return tl::make_unexpected(FileError::system_error(error));
}

// A copy of `target` with its permission bits, made under a temporary name in `folder`;
// returns that name. Nothing is left behind on failure.
FileResult<fs::path> copy_to_temporary(const fs::path& target, const fs::path& folder) {
    const int source = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return tl::make_unexpected(FileError::system_error(errno));
    const platform::ScopeGuard close_source([source] { ::close(source); });
    struct stat info {};
    if (::fstat(source, &info) != 0) return tl::make_unexpected(FileError::system_error(errno));
    auto copy = platform::create_temp_sibling(folder);
    if (!copy) return tl::make_unexpected(std::move(copy.error()));
    FileResult<void> done = copy_rest(source, copy->fd);
    if (done && ::fchmod(copy->fd, info.st_mode & 07777) != 0) done = system_failure();
    if (done && ::fsync(copy->fd) != 0) done = system_failure();
    if (::close(copy->fd) != 0 && done) done = system_failure();
    if (!done) {
        ::unlink(copy->path.c_str());
        return tl::make_unexpected(std::move(done.error()));
    }
    return std::move(copy->path);
}

// True when `backup` is already another name of the file at `target` (a save that failed
// at its rename leaves that behind); renaming a link over it would then do nothing.
bool same_file(const fs::path& target, const fs::path& backup) {
    struct stat a {
    }, b{};
    return ::stat(target.c_str(), &a) == 0 && ::lstat(backup.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

}  // namespace

fs::path backup_path(const fs::path& target) {
    const std::string name = target.filename().native();
    const std::size_t dot = name.rfind('.');
    const std::string backup =
        dot != std::string::npos && dot > 0 ? name.substr(0, dot) + ".bak." + name.substr(dot + 1) : name + ".bak";
    return target.parent_path() / backup;
}

FileResult<void> keep_backup(const fs::path& target) {
    const fs::path backup = backup_path(target);
    if (same_file(target, backup)) return {};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    auto kept = platform::link_temp_sibling(target, folder);
    if (!kept && links_refused(kept.error())) kept = copy_to_temporary(target, folder);
    if (!kept) return tl::make_unexpected(std::move(kept.error()));
    return rename_over(*kept, backup);
}

}  // namespace document
