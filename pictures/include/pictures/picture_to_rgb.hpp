#pragma once
// CMYK and Lab pictures turned into RGB so that they can be placed like any other picture.

#include <string>
#include <variant>

#include "color-core/color_error.hpp"
#include "pictures/loaded_picture.hpp"
#include "pictures/picture_limits.hpp"
#include "platform/expected.hpp"

namespace pictures {

// A refused size, or a conversion that failed.
struct [[nodiscard]] PlacementError {
    std::variant<PictureError, color_core::ColorError> v;
    std::string display() const;
};

// Grey and RGB pictures come back as they are. CMYK (samples stored inverted, 1 = no ink)
// and Lab (L = v × 100, a and b = v × 255 − 128) become sRGB-encoded float RGB with the
// same alpha, through the picture's ICC profile when it reads and is of the picture's
// model, else the default CMYK profile or Lab D50. A failed conversion is an error, never
// a black or empty picture.
tl::expected<DecodedPicture, PlacementError> picture_to_rgb(DecodedPicture picture, const PictureMeta& meta,
                                                            const PictureLimits& limits);

}  // namespace pictures
