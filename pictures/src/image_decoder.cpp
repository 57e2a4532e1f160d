/*
 * Chooses the decoder for a format and holds the small helpers that go with decoding: facts about
 * colour types, size limits, blob trimming, byte reading and ready-made errors. make_image_decoder
 * hands the bytes and limits to the factory of the format and passes its result back unchanged,
 * failures included. The functions share no state, so they can be called in any order.
 */
#include "image_decoder.hpp"

#include <limits>

namespace pictures {

ColorTypeInfo color_type_info(ColorType type) {
    using K = SampleKind;
    using M = ColorSpaceKind;
    switch (type) {
        // The first number covers the whole pixel, alpha included: La16 has 2 channels of 2 bytes,
        // so 4.
        case ColorType::L8: return {1, K::U8, false, M::Gray};
        case ColorType::La8: return {2, K::U8, true, M::Gray};
        case ColorType::Rgb8: return {3, K::U8, false, M::Rgb};
        case ColorType::Rgba8: return {4, K::U8, true, M::Rgb};
        case ColorType::L16: return {2, K::U16, false, M::Gray};
        case ColorType::La16: return {4, K::U16, true, M::Gray};
        case ColorType::Rgb16: return {6, K::U16, false, M::Rgb};
        case ColorType::Rgba16: return {8, K::U16, true, M::Rgb};
        case ColorType::Rgb32F: return {12, K::F32, false, M::Rgb};
        case ColorType::Rgba32F: return {16, K::F32, true, M::Rgb};
    }
    // Reached only by a value outside the enumerators, which is then treated as Rgba8.
    return {4, K::U8, true, M::Rgb};
}

DecoderResult make_image_decoder(PictureFormat format, std::span<const std::uint8_t> bytes,
                                 const DecoderLimits& limits) {
    switch (format) {
        case PictureFormat::Png: return make_png_decoder(bytes, limits);
        case PictureFormat::Jpeg: return make_jpeg_decoder(bytes, limits);
        case PictureFormat::Tiff: return make_tiff_decoder(bytes, limits);
        case PictureFormat::WebP: return make_webp_decoder(bytes, limits);
        case PictureFormat::Gif: return make_gif_decoder(bytes, limits);
        case PictureFormat::Bmp: return make_bmp_decoder(bytes, limits);
        case PictureFormat::OpenExr: return make_exr_decoder(bytes, limits);
        case PictureFormat::RadianceHdr: return make_hdr_decoder(bytes, limits);
        default: return tl::unexpected(CodecError{CodecError::Kind::Unsupported, {}});
    }
}

DecoderLimits decoder_limits(const PictureLimits& limits) {
    // Filled by position, so the order must follow the fields of DecoderLimits: max_bytes becomes
    // max_alloc and max_profile_bytes becomes max_metadata.
    return {limits.max_width, limits.max_height, limits.max_bytes, limits.max_profile_bytes};
}

tl::expected<void, CodecError> check_decoder_size(std::uint64_t width, std::uint64_t height,
                                                  std::uint64_t bytes_per_pixel, const DecoderLimits& limits) {
    const auto refuse = [] {
        return tl::unexpected(CodecError{CodecError::Kind::Limits, "the image exceeds the limits"});
    };
    if (width > limits.max_width || height > limits.max_height) return refuse();
    // Dividing first keeps width * height from wrapping to a small number that would pass. A zero
    // side is let through here; decode_image refuses it.
    if (height != 0 && width > std::numeric_limits<std::uint64_t>::max() / height) return refuse();
    const std::uint64_t pixels = width * height;
    // With max_alloc 100 and 3 bytes per pixel, 33 pixels pass and 34 are refused.
    if (bytes_per_pixel != 0 && pixels > limits.max_alloc / bytes_per_pixel) return refuse();
    return {};
}

std::optional<Blob> within_limit(std::optional<Blob> blob, std::uint64_t max) {
    // A blob of exactly `max` bytes is kept.
    if (blob && blob->size() > max) return std::nullopt;
    return blob;
}

std::uint64_t little_endian_at(std::span<const std::uint8_t> b, std::size_t at, std::size_t size) {
    std::uint64_t v = 0;
    // Goes from the last byte down, so the byte at `at` ends up lowest: bytes 34 12 give 0x12,
    // then 0x1234.
    for (std::size_t i = size; i-- > 0;) v = v << 8 | b[at + i];
    return v;
}

CodecError colour_failed(const color_core::ColorError& error) { return {CodecError::Kind::Decoding, error.display()}; }

CodecError codec_ends_early() { return {CodecError::Kind::Decoding, std::string(kEndsEarly)}; }

}  // namespace pictures
