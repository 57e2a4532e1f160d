#pragma once
// The one error of picture decoding and encoding.

#include <string>
#include <string_view>
#include <variant>

namespace pictures {

// The fixed reasons of `PictureError::TooLarge`.
namespace too_large {
inline constexpr std::string_view kSide = "one side is longer than allowed";
inline constexpr std::string_view kPixels = "more pixels than allowed";
inline constexpr std::string_view kMemory = "decoded pixels exceed the memory limit";
inline constexpr std::string_view kOverflow = "image dimensions overflow";
inline constexpr std::string_view kDecoderLimits = "decoder limits";
inline constexpr std::string_view kTooWide = "image too wide";
inline constexpr std::string_view kTooTall = "image too tall";
inline constexpr std::string_view kLayers = "more layers than allowed";
inline constexpr std::string_view kResources = "too many image resources";
inline constexpr std::string_view kLayerBlock = "a layer block is larger than allowed";
inline constexpr std::string_view kLayerBlocks = "too many layer blocks";
inline constexpr std::string_view kDescriptorDepth = "descriptors are nested too deeply";
inline constexpr std::string_view kGroupDepth = "groups are nested too deeply";
inline constexpr std::string_view kDescriptorValues = "a descriptor holds too many values";
inline constexpr std::string_view kTextLength = "a text string is longer than allowed";
}  // namespace too_large

// The reason of `PictureError::Damaged` for data that stop before the picture is complete.
inline constexpr std::string_view kEndsEarly = "the file ends early";

struct [[nodiscard]] PictureError {
    // "this kind of image is not supported"
    struct Unsupported {
        bool operator==(const Unsupported&) const = default;
    };
    // "the image is damaged: {}"
    struct Damaged {
        std::string message;
        bool operator==(const Damaged&) const = default;
    };
    // "the image is too large: {}"
    struct TooLarge {
        std::string_view limit;  // one of the fixed reasons above (not copied)
        bool operator==(const TooLarge&) const = default;
    };
    // "the image could not be written: {}"
    struct Write {
        std::string message;
        bool operator==(const Write&) const = default;
    };
    // "this computer cannot read or write {} images"
    struct NoCodec {
        std::string_view format;
        bool operator==(const NoCodec&) const = default;
    };

    std::variant<Unsupported, Damaged, TooLarge, Write, NoCodec> v;

    std::string display() const;
    bool operator==(const PictureError&) const = default;
};

}  // namespace pictures
