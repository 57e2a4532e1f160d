#include "pictures/picture_size.hpp"

#include <utility>

#include "image_decoder.hpp"
#include "pictures/orientation.hpp"

namespace pictures {

namespace {

// Orientations 5 to 8 turn the picture a quarter, as the loader stands it upright.
bool turns_a_quarter(ImageDecoder& decoder, const PictureLimits& limits) {
    const auto exif = within_limit(decoder.exif(), limits.max_profile_bytes);
    if (!exif) return false;
    const auto orientation = exif_orientation(*exif);
    return orientation && *orientation >= 5 && *orientation <= 8;
}

}  // namespace

tl::expected<PictureSize, PictureError> read_picture_size(std::span<const std::uint8_t> bytes, PictureFormat format,
                                                          const PictureLimits& limits) {
    const auto decoder = make_image_decoder(format, bytes, decoder_limits(limits));
    if (!decoder) return tl::unexpected(picture_error_from_codec(decoder.error()));
    // A header of no pixels names a picture nothing can draw.
    if ((*decoder)->width() == 0 || (*decoder)->height() == 0)
        return tl::unexpected(PictureError{PictureError::Damaged{"the image has no pixels"}});
    // The decoder has held both sides to the limits, which fit 32 bits.
    PictureSize size{static_cast<std::uint32_t>((*decoder)->width()), static_cast<std::uint32_t>((*decoder)->height())};
    if (turns_a_quarter(**decoder, limits)) std::swap(size.width, size.height);
    return size;
}

}  // namespace pictures
