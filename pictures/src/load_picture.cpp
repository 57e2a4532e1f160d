/*
 * Turns the bytes of a picture file into a loaded picture by the path its format needs. HEIF and
 * PSD go to their own loaders, and the remaining formats go through decode_image. That asks a
 * decoder for size and colour type, checks them against the limits, collects the metadata, sets
 * rows aside and has the decoder fill them. Turning comes last, but the memory for it is reckoned
 * before any pixel is decoded.
 */
#include "pictures/load_picture.hpp"

#include <algorithm>

#include "heif_loader.hpp"
#include "image_decoder.hpp"
#include "pictures/orientation.hpp"
#include "pictures/psd/merged_image.hpp"

namespace pictures {

namespace {

constexpr std::string_view kNoPixels = "the image has no pixels";

tl::unexpected<PictureError> damaged(std::string_view why) {
    return tl::unexpected(PictureError{PictureError::Damaged{std::string(why)}});
}

std::optional<Blob> within(std::optional<Blob> blob, const PictureLimits& limits) {
    return within_limit(std::move(blob), limits.max_profile_bytes);
}

// The range must match the one orient_loaded_picture acts on, or the memory counted for turning no
// longer agrees with what is used.
bool turns(const std::optional<Blob>& exif) {
    if (!exif) return false;
    const auto orientation = exif_orientation(*exif);
    return orientation && *orientation >= 2 && *orientation <= 8;
}

tl::expected<LoadedPicture, PictureError> decode_image(std::span<const std::uint8_t> bytes, PictureFormat format,
                                                       const PictureLimits& limits) {
    auto decoder = make_image_decoder(format, bytes, decoder_limits(limits));
    if (!decoder) return tl::unexpected(picture_error_from_codec(decoder.error()));
    ImageDecoder& d = **decoder;
    const std::uint64_t width = d.width(), height = d.height();
    const ColorTypeInfo type = color_type_info(d.color_type());
    if (width == 0 || height == 0) return damaged(kNoPixels);
    // Has to come before the arithmetic on picture_bytes below: once it passes, the product
    // neither wraps nor exceeds max_bytes, so the subtraction from max_bytes cannot go below zero.
    if (auto fits = check_picture_size(width, height, type.bytes_per_pixel, limits); !fits) {
        return tl::unexpected(fits.error());
    }
    PictureMeta meta;
    meta.icc = within(d.icc(), limits);
    meta.exif = within(d.exif(), limits);
    meta.xmp = within(d.xmp(), limits);
    meta.iptc = within(d.iptc(), limits);
    // Beside the picture's own buffer, the decoder's scratch while decoding, and later a
    // second buffer of the same size when the picture is turned upright.
    const std::uint64_t picture_bytes = width * height * type.bytes_per_pixel;
    // Takes the larger, not the sum, as the two are needed at different times. With max_bytes 100
    // and a picture of 60, a scratch of 10 passes, but a turn needs another 60 and is refused.
    const std::uint64_t beside = std::max(d.scratch_bytes(), turns(meta.exif) ? picture_bytes : 0);
    if (beside > limits.max_bytes - picture_bytes) {
        return tl::unexpected(PictureError{PictureError::TooLarge{too_large::kMemory}});
    }
    auto rows = SampleRows::make(type.kind, width * type.channels(), height, limits.max_bytes);
    if (!rows) return tl::unexpected(rows.error());
    if (auto decoded = d.decode(*rows); !decoded) return tl::unexpected(picture_error_from_codec(decoded.error()));
    // The picture must also fit at 4 bytes per pixel, even if its own type is smaller: 30 pixels
    // of L8 take 30 bytes, yet are refused when max_bytes is 100.
    if (auto fits = check_picture_size(width, height, 4, limits); !fits) return tl::unexpected(fits.error());
    DecodedPicture picture{std::move(*rows).finish(), static_cast<std::uint32_t>(width),
                           static_cast<std::uint32_t>(height), type.alpha, type.model};
    return orient_loaded_picture(std::move(meta), std::move(picture), format);
}

}  // namespace

tl::expected<LoadedPicture, PictureError> load_picture(std::span<const std::uint8_t> bytes, PictureFormat format,
                                                       const PictureLimits& limits) {
    switch (format) {
        case PictureFormat::Heif: return load_heif(bytes, limits);
        case PictureFormat::Psd: return psd::load_flat_psd(bytes, limits);
        case PictureFormat::None: return tl::unexpected(PictureError{PictureError::Unsupported{}});
        default: return decode_image(bytes, format, limits);
    }
}

}  // namespace pictures
