#pragma once
// Where a GIF's bytes go while it is encoded: a temporary file beside the target, filled
// through a 64 KiB buffer and put in the target's place only once the file is complete.
// Dropping the sink before `commit` removes the temporary file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/atomic_file.hpp"

namespace exports {

inline constexpr std::size_t kGifSinkBuffer = std::size_t(64) * 1024;

class GifSink {
public:
    explicit GifSink(platform::AtomicFile file);

    // Appends `bytes`; false once a write failed or the sink was stopped, after which
    // nothing more is written. Never throws.
    bool put(std::span<const std::uint8_t> bytes) noexcept;
    // Every later `put` writes nothing and fails.
    void stop() noexcept { stopped_ = true; }
    // The file write that stopped the sink, if one did.
    const std::optional<platform::FileError>& error() const { return error_; }
    // The rest of the buffer written and the target replaced.
    [[nodiscard]] platform::FileResult<void> commit() &&;

private:
    bool flush() noexcept;

    platform::AtomicFile file_;
    std::vector<std::uint8_t> buffer_;
    std::optional<platform::FileError> error_;
    bool stopped_ = false;
};

}  // namespace exports
