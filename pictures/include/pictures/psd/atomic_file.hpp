#pragma once
// A file replaced whole: bytes go to a new temporary file beside the target (created
// exclusively, never through a link, kept open by descriptor), which is synced and renamed
// over the target only by `commit`. Dropping the object before that removes the temporary
// file and leaves the target as it was.

#include <filesystem>
#include <span>
#include <string>

#include "pictures/psd/psd_error.hpp"

namespace pictures::psd {

class AtomicFile {
public:
    static PsdResult<AtomicFile> create(const std::filesystem::path& target);
    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(const AtomicFile&) = delete;
    ~AtomicFile();

    const std::filesystem::path& temporary() const { return temporary_; }
    PsdResult<void> write(std::span<const std::uint8_t> bytes);
    // Syncs, closes and renames; afterwards the object holds nothing.
    PsdResult<void> commit();

private:
    AtomicFile(int fd, std::filesystem::path target, std::filesystem::path temporary);
    void abandon();

    int fd_ = -1;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
};

// The bytes stored at `target` through an `AtomicFile`.
PsdResult<void> store_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace pictures::psd
