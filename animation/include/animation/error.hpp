#pragma once
// The one error of the animated-value library.

#include <cstdint>
#include <string>
#include <string_view>

namespace animation {

// The fixed reasons of `AnimationError::Kind::Invalid`.
namespace reason {
inline constexpr std::string_view kNoKeys = "an animation needs at least one key";
inline constexpr std::string_view kTooManyKeys = "an animation has too many keys";
inline constexpr std::string_view kKeyTime = "a key time is out of range";
inline constexpr std::string_view kValue = "a value is not a finite number in range";
inline constexpr std::string_view kTooManyParts = "a value has too many parts";
inline constexpr std::string_view kTooManyPoints = "a path has too many points";
inline constexpr std::string_view kPathPoint = "a path point is not a finite number in range";
inline constexpr std::string_view kEase = "a key's ease is out of range";
inline constexpr std::string_view kHandle = "a dizore path handle does not match its value";
inline constexpr std::string_view kTooManyNumbers = "an animation holds too many numbers";
inline constexpr std::string_view kWiggle = "the wiggle settings are out of range";
inline constexpr std::string_view kExactlyOne = "a parameter needs exactly one of value, keys or separate";
inline constexpr std::string_view kSeparate = "separate parts do not match the value";
inline constexpr std::string_view kSplitAgain = "separate parts cannot be split again";
}  // namespace reason

// The highest animation format version this library reads.
inline constexpr std::uint32_t kReadsUpTo = 1;

class [[nodiscard]] AnimationError {
public:
    enum class Kind : std::uint8_t { Invalid, Newer };

    // `message` is one of the fixed reasons above (it is not copied).
    static AnimationError invalid(std::string_view message) { return AnimationError(Kind::Invalid, message, 0); }
    static AnimationError newer(std::uint32_t format) { return AnimationError(Kind::Newer, {}, format); }

    Kind kind() const { return kind_; }
    std::string_view message() const { return message_; }  // Invalid only
    std::uint32_t format() const { return format_; }  // Newer only
    std::uint32_t reads_up_to() const { return kReadsUpTo; }

    // "the animation is invalid: {}" or
    // "this animation was saved by a newer version (format {}, this app reads up to {})"
    std::string display() const;

    bool operator==(const AnimationError&) const = default;

private:
    AnimationError(Kind kind, std::string_view message, std::uint32_t format)
        : kind_(kind), message_(message), format_(format) {}
    Kind kind_;
    std::string_view message_;
    std::uint32_t format_;
};

}  // namespace animation
