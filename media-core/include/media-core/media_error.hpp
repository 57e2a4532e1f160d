#pragma once
// The one error of movie and sound handling: probing, frame reading, decoding, writing.
// The value owns its texts and is moved, never shared.

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "media-core/audio_error.hpp"

namespace platform {
struct FileError;
}

namespace media_core {

class [[nodiscard]] MediaError {
public:
    // In this order; `Audio` nests a sound error, `Cancelled` carries nothing.
    enum class Kind : std::uint8_t {
        Io,
        Unsupported,
        Damaged,
        Limit,
        CodecUnavailable,
        Invalid,
        Parse,
        Encode,
        Decode,
        Timeout,
        Helper,
        Audio,
        Image,
        Cancelled,
    };

    static MediaError io(std::error_code error) { return MediaError(Kind::Io, {}, error); }
    // `Io` with the file error's text ("the target is a folder", "No space left on device at
    // path ..."), and the system's error where there is one.
    static MediaError file(const platform::FileError& error);
    static MediaError audio(AudioError error) { return MediaError(std::move(error)); }
    static MediaError cancelled() { return MediaError(Kind::Cancelled, {}, {}); }
    // A variant that carries a text (`Image` carries a picture error already rendered).
    static MediaError of(Kind kind, std::string detail) { return MediaError(kind, std::move(detail), {}); }

    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    // The source: the I/O error of `Io`, the sound error of `Audio`; none for the rest.
    std::error_code io_error() const { return io_; }
    const AudioError* audio_error() const { return audio_ ? &*audio_ : nullptr; }

    // One lower-case line: "file error: {}", "over a limit: {}", "cancelled", ...
    std::string display() const;
    // The variant name, then the payload's debug form in parentheses; `Cancelled` bare.
    std::string debug() const;

    bool operator==(const MediaError&) const = default;

private:
    MediaError(Kind kind, std::string detail, std::error_code io) : kind_(kind), detail_(std::move(detail)), io_(io) {}
    explicit MediaError(AudioError error) : kind_(Kind::Audio), audio_(std::move(error)) {}
    Kind kind_;
    std::string detail_;
    std::error_code io_;
    std::optional<AudioError> audio_;
};

// The I/O error of a file that ended before an exact read was done.
std::error_code unexpected_end_of_file();

// Shorthands for the variants raised most.
inline MediaError damaged(std::string text) { return MediaError::of(MediaError::Kind::Damaged, std::move(text)); }
inline MediaError over_limit(std::string text) { return MediaError::of(MediaError::Kind::Limit, std::move(text)); }
inline MediaError unsupported(std::string text) {
    return MediaError::of(MediaError::Kind::Unsupported, std::move(text));
}
inline MediaError invalid(std::string text) { return MediaError::of(MediaError::Kind::Invalid, std::move(text)); }
inline MediaError decode_failed(std::string text) { return MediaError::of(MediaError::Kind::Decode, std::move(text)); }

}  // namespace media_core
