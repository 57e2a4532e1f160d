#pragma once
// Telling a picture file's kind from its first bytes.

#include <cstdint>
#include <span>

#include "pictures/loaded_picture.hpp"

namespace pictures {

// Never fails: `PictureFormat::None` when no supported kind matches.
PictureFormat sniff_picture_format(std::span<const std::uint8_t> bytes);

}  // namespace pictures
