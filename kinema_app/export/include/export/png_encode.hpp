#pragma once
// 8-bit RGBA pictures as PNG files in memory: the frames of picture sequences, viewer
// snapshots and thumbnails. Pure; usable on any thread.

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "pictures/picture_error.hpp"
#include "platform/expected.hpp"

namespace exports {

struct [[nodiscard]] PngEncodeError {
    // "Invalid buffer length: expected {} got {} for {}x{} image"
    struct BufferLength {
        std::uint64_t expected = 0;
        std::uint64_t got = 0;
        std::uint32_t width = 0, height = 0;
        bool operator==(const BufferLength&) const = default;
    };

    // The picture error shows the encoder's own failures and sizes beyond any buffer.
    std::variant<BufferLength, pictures::PictureError> v;

    std::string display() const;
    bool operator==(const PngEncodeError&) const = default;
};

// One PNG image, RGBA with 8 bits a sample, not interlaced, compressed fast with adaptive
// row filters, of `pixels` taken as they are: width × height pixels of red, green, blue
// and straight alpha, rows top to bottom. Any other number of bytes is refused.
tl::expected<std::vector<std::uint8_t>, PngEncodeError> encode_png_rgba8(std::uint32_t width, std::uint32_t height,
                                                                         std::span<const std::uint8_t> pixels);

}  // namespace exports
