/*
 * Builds media errors from file errors and turns them into text. Both text forms pick a detail by
 * kind, then look up the wording in one table indexed by that kind.
 */
#include "media-core/media_error.hpp"

#include "error_texts.hpp"
#include "platform/file_error.hpp"

namespace media_core {

namespace {

// Indexed by the numeric value of the kind, so the order here must follow that enumeration. The
// last entry has no place for a detail.
constexpr std::array<detail::VariantText, 14> kTexts{{
    {"Io", "file error: {}", true},
    {"Unsupported", "not a supported media format: {}", true},
    {"Damaged", "damaged media data: {}", true},
    {"Limit", "over a limit: {}", true},
    {"CodecUnavailable", "the operating system has no codec for this: {}", true},
    {"Invalid", "invalid request: {}", true},
    {"Parse", "could not parse: {}", true},
    {"Encode", "encoder: {}", true},
    {"Decode", "decoder: {}", true},
    {"Timeout", "took too long: {}", true},
    {"Helper", "codec helper: {}", true},
    {"Audio", "audio: {}", true},
    {"Image", "image: {}", true},
    {"Cancelled", "cancelled", false},
}};

class EndOfFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "media.file"; }
    std::string message(int) const override { return "unexpected end of file"; }
};

}  // namespace

MediaError MediaError::file(const platform::FileError& error) {
    // Only system errors carry an error code; the others keep just their message.
    if (error.kind == platform::FileError::Kind::System) return MediaError(Kind::Io, error.message, error.system);
    return of(Kind::Io, error.message);
}

std::error_code unexpected_end_of_file() {
    // An error code holds a pointer to its category and compares it by address, so there must be a
    // single instance that outlives every code. The value 1 makes the code test as an error.
    static const EndOfFileCategory category;
    return {1, category};
}

std::string MediaError::display() const {
    std::string text = detail_;
    // The code's message only stands in for an empty detail, whereas the debug form prefers the
    // code whenever one is set.
    if (kind_ == Kind::Io && io_ && detail_.empty()) text = io_.message();
    if (kind_ == Kind::Audio) text = audio_->display();
    return detail::display_of(kTexts, std::size_t(kind_), text);
}

std::string MediaError::debug() const {
    std::string text = fmt::format("{:?}", detail_);
    if (kind_ == Kind::Io && io_) text = fmt::format("{}: {}", io_.category().name(), io_.value());
    if (kind_ == Kind::Audio) text = audio_->debug();
    return detail::debug_of(kTexts, std::size_t(kind_), text);
}

}  // namespace media_core
