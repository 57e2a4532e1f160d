#pragma once
// A file replaced whole: bytes go to a new temporary file beside the target (created
// exclusively with mode 0600, never through a link, kept open by descriptor for reading and
// writing), which is given the old file's mode and owner, synced and renamed over the target
// only by `commit`. A target that
// is a symbolic link is followed to its final file, so the link stays and the file it names is
// replaced. Dropping the object before `commit` removes the temporary file and leaves the target
// as it was.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/file_error.hpp"

namespace platform {

class AtomicFile {
public:
    static FileResult<AtomicFile> create(const std::filesystem::path& target);
    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(const AtomicFile&) = delete;
    ~AtomicFile();

    const std::filesystem::path& temporary() const { return temporary_; }
    // The open temporary file, for writers that write, seek and read back on their own;
    // -1 once committed.
    int fd() const { return fd_; }
    FileResult<void> write(std::span<const std::uint8_t> bytes);
    // Syncs, closes and renames; afterwards the object holds nothing.
    FileResult<void> commit();

private:
    struct Owner {
        mode_t mode = 0;
        uid_t user = 0;
        gid_t group = 0;
        bool existed = false;
    };
    AtomicFile(int fd, std::filesystem::path target, std::filesystem::path temporary, Owner owner);
    void abandon();
    FileResult<void> fail(int error);

    int fd_ = -1;
    Owner owner_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
};

// The bytes stored at `target` through an `AtomicFile`.
FileResult<void> store_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace platform
