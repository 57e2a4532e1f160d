#pragma once
// A file copied into anonymous memory, hashed on the way and sealed against any later
// write: what is loaded from the copy is exactly what was hashed.

#include <cstdint>
#include <filesystem>
#include <string>

#include "cutout/sha256.hpp"
#include "platform/expected.hpp"

namespace cutout {

class LibraryImage {
public:
    // Copies the regular file at `path`, refusing one above `max_bytes`. The error is a
    // sentence that names the path.
    [[nodiscard]] static tl::expected<LibraryImage, std::string> copy(const std::filesystem::path& path,
                                                                      std::uint64_t max_bytes);

    LibraryImage(LibraryImage&& other) noexcept : fd_(other.fd_), digest_(other.digest_) { other.fd_ = -1; }
    LibraryImage& operator=(LibraryImage&&) = delete;
    LibraryImage(const LibraryImage&) = delete;
    ~LibraryImage();

    const Sha256& digest() const { return digest_; }
    // A path that opens the copy, for dlopen; valid while this lives.
    std::string path() const;
    // Keeps the copy open for the rest of the process: the loader knows a loaded library by
    // its path, so the path must never come to name another copy.
    void keep_for_good() { fd_ = -1; }

private:
    LibraryImage(int fd, const Sha256& digest) : fd_(fd), digest_(digest) {}
    int fd_;
    Sha256 digest_;
};

}  // namespace cutout
