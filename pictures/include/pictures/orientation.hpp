#pragma once
// Standing pictures upright: the EXIF orientation tag and the eight pixel transforms.
// Nothing here fails outward: an EXIF block that cannot be read means no orientation.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "pictures/loaded_picture.hpp"
#include "platform/expected.hpp"

namespace pictures {

struct TiffHeader {
    bool little_endian = false;
    std::uint32_t first_ifd = 0;
    std::span<const std::uint8_t> block;  // the TIFF structure it was read from
};

struct IfdEntry {
    std::uint64_t data_at = 0;  // position of its data in the block
    std::uint32_t count = 0;
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
};

// "not an EXIF block" or "short EXIF block" on failure.
tl::expected<TiffHeader, std::string_view> read_tiff_header(std::span<const std::uint8_t> block);

// The usable entries of the directory at `offset` (at most 1024 looked at).
std::vector<IfdEntry> read_ifd(const TiffHeader& header, std::uint64_t offset);

// Mirrors or turns the pixels for orientations 2 to 8; other values change nothing.
DecodedPicture apply_orientation(DecodedPicture picture, std::uint32_t orientation);

// The orientation tag of the first directory (the last such entry decides).
std::optional<std::uint32_t> exif_orientation(std::span<const std::uint8_t> exif);

// A copy in which every SHORT orientation entry says 1.
Blob reset_exif_orientation(std::span<const std::uint8_t> exif);

// Applies the EXIF orientation and resets the tag when it turned the pixels.
LoadedPicture orient_loaded_picture(PictureMeta meta, DecodedPicture picture, PictureFormat format);

}  // namespace pictures
