#pragma once
// Exact reads at offsets, from an open file or from bytes in memory. The box reader reads
// through this, never loading a whole file.

#include <atomic>
#include <cstdint>
#include <span>

#include "media-core/media_error.hpp"
#include "platform/expected.hpp"

namespace media_core {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills `out` from `offset`; a source that ends first is `Io` with an unexpected end
    // of file.
    virtual tl::expected<void, MediaError> read_exact(std::uint64_t offset, std::span<std::uint8_t> out) = 0;
};

// Bytes held by the caller, who keeps them alive.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    tl::expected<void, MediaError> read_exact(std::uint64_t offset, std::span<std::uint8_t> out) override;

private:
    std::span<const std::uint8_t> bytes_;
};

// A file descriptor opened by the caller; reads with pread, so the offset is not shared.
// Once `stop` (when given, kept alive by the caller) is set, every read fails with
// `Cancelled` before it touches the file.
class FileSource final : public ByteSource {
public:
    explicit FileSource(int fd, const std::atomic<bool>* stop = nullptr) : fd_(fd), stop_(stop) {}
    tl::expected<void, MediaError> read_exact(std::uint64_t offset, std::span<std::uint8_t> out) override;

private:
    int fd_;
    const std::atomic<bool>* stop_;
};

}  // namespace media_core
