#pragma once
// Files replaced whole. The new content goes to a temporary file beside the target, named
// "." + 6 letters or digits + ".tmp" and created exclusively (never through a link, mode
// 0666 before the umask, open for reading and writing), which is given the old file's
// permission bits and, as far as the writer may give it, its owner, flushed and renamed
// over the target in one step; the folder is flushed last. A reader sees the old file or the new one, never a part of either, and a
// failure leaves the old file in place and no temporary file behind.
//
// A target that is a symbolic link is resolved to its canonical path, so the link stays and
// the file it names is replaced; a link that resolves to nothing fails with the system's
// error. Refused before anything is created: a folder ("the target is a folder") and a
// file without any write bit ("the file is read-only", whoever asks: the file is replaced,
// not written to). A missing folder fails with the system's error at the temporary path.
//
// Nothing here logs or holds a lock; calls on several threads never share a temporary file.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "platform/file_error.hpp"

namespace platform {

// Writes the whole new content into the open temporary file.
using ContentWriter = std::function<FileResult<void>(int fd)>;
// Runs just before the rename, only when the target existed, with the resolved target.
using BeforeReplace = std::function<FileResult<void>(const std::filesystem::path& target)>;

// The object form of `write_file_atomically`, for writers whose own failures are not file
// errors: `create` checks the target and makes the temporary file, the writer fills it
// through `fd()`, and `commit` replaces the target. Dropping the object before `commit`
// removes the temporary file and leaves the target as it was.
class AtomicFile {
public:
    [[nodiscard]] static FileResult<AtomicFile> create(const std::filesystem::path& target);
    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(const AtomicFile&) = delete;
    ~AtomicFile();

    // The resolved target: absolute, a link replaced by the file it names.
    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temporary() const { return temporary_; }
    // The open temporary file, for writers that write, seek and read back on their own;
    // -1 once committed.
    int fd() const { return fd_; }
    [[nodiscard]] FileResult<void> write(std::span<const std::uint8_t> bytes);
    // Gives the file the old one's bits and owner, flushes it, runs `before_replace` (when
    // the target existed) and renames; afterwards the object holds nothing. A failure
    // removes the temporary file.
    [[nodiscard]] FileResult<void> commit(const BeforeReplace& before_replace = {});

private:
    struct Owner {
        mode_t mode = 0;
        uid_t user = 0;
        gid_t group = 0;
        bool existed = false;
    };
    AtomicFile(int fd, std::filesystem::path target, std::filesystem::path temporary, Owner owner);
    void abandon();
    FileError fail(FileError error);

    int fd_ = -1;
    Owner owner_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
};

// Replaces `target` with what `write` puts into the temporary file; `before_replace` runs
// only when the target existed, after the permission copy and before the rename. The
// writer's own failure is returned as it is.
[[nodiscard]] FileResult<void> write_file_atomically(const std::filesystem::path& target, const ContentWriter& write,
                                                     const BeforeReplace& before_replace = {});

// The bytes stored at `target` through `write_file_atomically`.
[[nodiscard]] FileResult<void> store_file_atomically(const std::filesystem::path& target,
                                                     std::span<const std::uint8_t> bytes);

// Every byte written to `fd`, the write repeated where it was interrupted or cut short; a
// write that makes no progress fails with "failed to write whole buffer".
[[nodiscard]] FileResult<void> write_all(int fd, std::span<const std::uint8_t> bytes);

// A new file in `folder` under a fresh temporary name, created exclusively and open for
// reading and writing. The caller owns both: it closes the descriptor and removes or
// renames the file.
struct TemporarySibling {
    int fd = -1;
    std::filesystem::path path;  // absolute
};
// A relative folder is taken from the current folder. At most 65536 names are tried;
// when all are taken the call fails with "too many temporary files exist" at the folder.
// Any other failure is the system's error at the temporary path.
[[nodiscard]] FileResult<TemporarySibling> create_temp_sibling(const std::filesystem::path& folder);
// A new hard link to `file` in `folder` under a fresh temporary name, chosen as above;
// returns the link's absolute path.
[[nodiscard]] FileResult<std::filesystem::path> link_temp_sibling(const std::filesystem::path& file,
                                                                  const std::filesystem::path& folder);

// Makes the folder's entries durable; failures are ignored (nothing depends on them).
void sync_folder(const std::filesystem::path& folder);

// Renames `from` to `to` unless something stands at `to`: 0, or the errno value. EINVAL or
// ENOSYS: the file system (or the kernel) cannot refuse to replace; the caller picks its way.
int rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
