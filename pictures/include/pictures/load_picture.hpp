#pragma once
// Decoding a whole picture file in one call, under limits. The size a file's header names
// is checked before any pixels are allocated; the result stands upright, with straight
// alpha, its colour model, its metadata and its sniffed kind. Holds no shared state: any
// thread may load.

#include <cstdint>
#include <span>

#include "pictures/loaded_picture.hpp"
#include "pictures/picture_error.hpp"
#include "pictures/picture_limits.hpp"
#include "platform/expected.hpp"

namespace pictures {

// `format` is what `sniff_picture_format` gave; `None` is refused as unsupported.
tl::expected<LoadedPicture, PictureError> load_picture(std::span<const std::uint8_t> bytes, PictureFormat format,
                                                       const PictureLimits& limits);

}  // namespace pictures
