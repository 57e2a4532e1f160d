#pragma once
// The one error of sound decoding, resampling and speed changes.

#include <cstdint>
#include <string>
#include <system_error>

namespace media_core {

class [[nodiscard]] AudioError {
public:
    // In this order; `NoDevice`, `PermissionDenied` and `Cancelled` carry no detail.
    enum class Kind : std::uint8_t {
        Io,
        Unsupported,
        Damaged,
        Limit,
        CodecUnavailable,
        Invalid,
        Device,
        NoDevice,
        PermissionDenied,
        Encode,
        Cancelled,
    };

    static AudioError io(std::error_code error) { return AudioError(Kind::Io, {}, error); }
    // A variant with a detail text (or, for the unit variants, none).
    static AudioError of(Kind kind, std::string detail = {}) { return AudioError(kind, std::move(detail), {}); }

    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    // The source of `Io`; empty for every other variant.
    std::error_code io_error() const { return io_; }

    // "file error: {}", "not a supported audio format: {}", ...
    std::string display() const;
    // The variant name, then the detail in parentheses when the variant carries one.
    std::string debug() const;

    bool operator==(const AudioError&) const = default;

private:
    AudioError(Kind kind, std::string detail, std::error_code io) : kind_(kind), detail_(std::move(detail)), io_(io) {}
    Kind kind_;
    std::string detail_;
    std::error_code io_;
};

}  // namespace media_core
