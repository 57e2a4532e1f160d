/*
 * Turns an audio error into a message for users and a form for logs, both looked up in one table
 * by the numeric value of the error's kind.
 */
#include "media-core/audio_error.hpp"

#include "error_texts.hpp"

namespace media_core {

namespace {

// Rows are picked by position, so their order has to follow `Kind`. The flag is true on just those
// rows whose message has a `{}` for the detail.
constexpr std::array<detail::VariantText, 11> kTexts{{
    {"Io", "file error: {}", true},
    {"Unsupported", "not a supported audio format: {}", true},
    {"Damaged", "damaged audio data: {}", true},
    {"Limit", "over a limit: {}", true},
    {"CodecUnavailable", "codec not available: {}", true},
    {"Invalid", "invalid request: {}", true},
    {"Device", "audio device: {}", true},
    {"NoDevice", "no audio device", false},
    {"PermissionDenied", "access to the microphone was not allowed", false},
    {"Encode", "encoder: {}", true},
    {"Cancelled", "cancelled", false},
}};

}  // namespace

std::string AudioError::display() const {
    const std::string text = kind_ == Kind::Io ? io_.message() : detail_;
    return detail::display_of(kTexts, std::size_t(kind_), text);
}

std::string AudioError::debug() const {
    // `{:?}` quotes and escapes the detail.
    const std::string text =
        kind_ == Kind::Io ? fmt::format("{}: {}", io_.category().name(), io_.value()) : fmt::format("{:?}", detail_);
    return detail::debug_of(kTexts, std::size_t(kind_), text);
}

}  // namespace media_core
