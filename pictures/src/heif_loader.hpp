#pragma once
// HEIF pictures through libheif, which stands in for the system image framework here.

#include <cstdint>
#include <span>

#include "pictures/loaded_picture.hpp"
#include "pictures/picture_limits.hpp"
#include "platform/expected.hpp"

namespace pictures {

tl::expected<LoadedPicture, PictureError> load_heif(std::span<const std::uint8_t> bytes, const PictureLimits& limits);

}  // namespace pictures
