#pragma once
// The one error of colour management.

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

struct ColorError {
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

    std::variant<LutTooLarge, LutUnreadable> v;

    std::string display() const;
    bool operator==(const ColorError&) const = default;
};

}  // namespace color_core
