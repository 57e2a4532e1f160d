#include "pictures/picture_size.hpp"

#include "image_decoder.hpp"

namespace pictures {

tl::expected<PictureSize, PictureError> read_picture_size(std::span<const std::uint8_t> bytes, PictureFormat format,
                                                          const PictureLimits& limits) {
    const auto decoder = make_image_decoder(format, bytes, decoder_limits(limits));
    if (!decoder) return tl::unexpected(picture_error_from_codec(decoder.error()));
    // A header of no pixels names a picture nothing can draw.
    if ((*decoder)->width() == 0 || (*decoder)->height() == 0)
        return tl::unexpected(PictureError{PictureError::Damaged{"the image has no pixels"}});
    // The decoder has held both sides to the limits, which fit 32 bits.
    return PictureSize{static_cast<std::uint32_t>((*decoder)->width()),
                       static_cast<std::uint32_t>((*decoder)->height())};
}

}  // namespace pictures
