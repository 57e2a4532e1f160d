#pragma once
// The one error of colour management: profiles, conversions and look-up tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace color_core {

// The fixed reasons of `ColorError::LutUnreadable`.
namespace lut_reason {
inline constexpr std::string_view kNotText = "the file is not text";
inline constexpr std::string_view kKeywordAfterValues = "a keyword follows the table values";
inline constexpr std::string_view kSizeMissing = "a table size is missing";
inline constexpr std::string_view kSizeNotWhole = "a table size is not a whole number";
inline constexpr std::string_view kSizeRange = "a table size is out of range";
inline constexpr std::string_view kDomainValues = "a domain needs three values";
inline constexpr std::string_view kRangeValues = "an input range needs two values";
inline constexpr std::string_view kNotANumber = "a table value is not a number";
inline constexpr std::string_view kValueRange = "a table value is out of range";
inline constexpr std::string_view kValuesBeforeSize = "table values come before the table size";
inline constexpr std::string_view kRowTooShort = "a table row has fewer than three values";
inline constexpr std::string_view kRowTooLong = "a table row has more than three values";
inline constexpr std::string_view kTooManyValues = "the file has more table values than its size";
inline constexpr std::string_view kNoSize = "the file names no table size";
inline constexpr std::string_view kTooFewValues = "the file has fewer table values than its size";
inline constexpr std::string_view kEmptyRange = "the input range is empty";
}  // namespace lut_reason

// An error as the ICC library reported it: its error code and its own text (cut to the
// buffer, which keeps the error a plain value that copies without allocating).
class [[nodiscard]] LibraryError {
public:
    LibraryError() = default;
    LibraryError(std::uint32_t code, std::string_view text);

    std::uint32_t code() const { return code_; }
    std::string_view text() const { return {text_.data(), length_}; }
    bool operator==(const LibraryError& o) const { return code_ == o.code_ && text() == o.text(); }

private:
    static constexpr std::size_t kTextBytes = 248;
    std::uint32_t code_ = 0;
    std::uint32_t length_ = 0;
    std::array<char, kTextBytes> text_{};
};

struct [[nodiscard]] ColorError {
    // "the colour profile could not be read: {}" with the library's text
    struct ProfileUnreadable {
        LibraryError error;
        bool operator==(const ProfileUnreadable&) const = default;
    };
    // "the colour profile is larger than {} bytes"
    struct ProfileTooLarge {
        std::uint64_t limit = 0;
        bool operator==(const ProfileTooLarge&) const = default;
    };
    // "profiles of this colour space are not supported"
    struct UnsupportedColorSpace {
        bool operator==(const UnsupportedColorSpace&) const = default;
    };
    // "the pixel format does not match the profile's colour space"
    struct PixelFormatMismatch {
        bool operator==(const PixelFormatMismatch&) const = default;
    };
    // "the source and destination buffers hold different numbers of pixels"
    struct BufferLengthMismatch {
        bool operator==(const BufferLengthMismatch&) const = default;
    };
    // "the swatch file is larger than {} bytes"
    struct SwatchTooLarge {
        std::uint64_t limit = 0;
        bool operator==(const SwatchTooLarge&) const = default;
    };
    // "the swatch file holds more than {} entries"
    struct TooManySwatches {
        std::uint64_t limit = 0;
        bool operator==(const TooManySwatches&) const = default;
    };
    // "the swatch file is damaged: {}"
    struct SwatchDamaged {
        std::string_view message;  // a fixed text (not copied)
        bool operator==(const SwatchDamaged&) const = default;
    };
    // "the colour lookup table is larger than {} bytes"
    struct LutTooLarge {
        std::uint64_t limit = 0;
        bool operator==(const LutTooLarge&) const = default;
    };
    // "the colour lookup table could not be read: {}"
    struct LutUnreadable {
        std::string_view message;  // one of the fixed reasons above (not copied)
        bool operator==(const LutUnreadable&) const = default;
    };

    std::variant<ProfileUnreadable, ProfileTooLarge, UnsupportedColorSpace, PixelFormatMismatch, BufferLengthMismatch,
                 SwatchTooLarge, TooManySwatches, SwatchDamaged, LutTooLarge, LutUnreadable>
        v;

    std::string display() const;
    bool operator==(const ColorError&) const = default;
};

}  // namespace color_core
