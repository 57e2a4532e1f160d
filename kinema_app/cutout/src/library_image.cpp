/*
 * Reads a file in chunks of up to 1 MiB and feeds each chunk both to a SHA-256 state and to an
 * anonymous memory file, so a single pass yields the copy and its digest. The copy is sealed after
 * the last chunk, and only then does a LibraryImage take over its descriptor. Until that handover
 * the Fd guard closes the descriptor on an early return; afterwards the image's destructor does,
 * unless the image was moved from or kept for good.
 */
#include "library_image.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "platform/atomic_file.hpp"
#include "platform/regular_file.hpp"

namespace cutout {

namespace {

// Reads errno, so call it before anything else can change it.
std::string system_text(const std::filesystem::path& path, const char* what) {
    return path.string() + " " + what + ": " + std::strerror(errno);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) close(fd_);
    }
    int get() const { return fd_; }
    // Leaves -1 behind, so the destructor closes nothing.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace

tl::expected<LibraryImage, std::string> LibraryImage::copy(const std::filesystem::path& path, std::uint64_t max_bytes) {
    if (sodium_init() < 0) return tl::unexpected(std::string("libsodium could not start"));
    const std::string too_large = path.string() + " is larger than " + std::to_string(max_bytes) + " bytes";
    auto source = platform::open_regular_file(path, max_bytes);
    if (!source) {
        switch (source.error().kind) {
            case platform::RegularFileError::Kind::System:
                return tl::unexpected(path.string() + " cannot be opened: " + source.error().message);
            case platform::RegularFileError::Kind::TooLarge: return tl::unexpected(too_large);
            default: return tl::unexpected(path.string() + " is not a regular file");
        }
    }

    // Sealing has to be allowed at creation, or F_ADD_SEALS below would be refused.
    Fd copy(memfd_create("onnxruntime", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (copy.get() < 0) return tl::unexpected(system_text(path, "cannot be copied"));
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::vector<std::uint8_t> chunk(std::size_t{1} << 20);
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t got = read(source->fd(), chunk.data(), chunk.size());
        // A signal arrived before any byte was read, so trying again loses nothing.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return tl::unexpected(system_text(path, "cannot be read"));
        if (got == 0) break;
        total += static_cast<std::uint64_t>(got);
        // The file may have grown since it was measured.
        if (total > max_bytes) return tl::unexpected(too_large);
        crypto_hash_sha256_update(&state, chunk.data(), static_cast<unsigned long long>(got));
        if (auto written = platform::write_all(copy.get(), std::span(chunk).first(static_cast<std::size_t>(got)));
            !written) {
            return tl::unexpected(path.string() + " cannot be copied: " + written.error().message);
        }
    }
    // The seals belong to the file, not to this descriptor, so they also bind whoever opens the
    // copy through path(). F_SEAL_SEAL fixes the set of seals itself.
    if (fcntl(copy.get(), F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
        return tl::unexpected(system_text(path, "cannot be sealed"));
    }
    Sha256 digest{};
    crypto_hash_sha256_final(&state, digest.data());
    return LibraryImage(copy.release(), digest);
}

LibraryImage::~LibraryImage() {
    // A negative descriptor marks an image that was moved from or kept for good.
    if (fd_ >= 0) close(fd_);
}

std::string LibraryImage::path() const { return "/proc/self/fd/" + std::to_string(fd_); }

}  // namespace cutout
