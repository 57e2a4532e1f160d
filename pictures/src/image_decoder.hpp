#pragma once
// One adapter over every image decoder library: made over the file's bytes with limits,
// it tells the size and colour type, hands over the metadata blobs and decodes the first
// frame into rows the loader has set aside under the limits, asking for each run of rows
// only as it fills them.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "color-core/color_error.hpp"
#include "pictures/codec_error.hpp"
#include "pictures/loaded_picture.hpp"
#include "pictures/picture_limits.hpp"
#include "platform/expected.hpp"
#include "sample_rows.hpp"

namespace pictures {

enum class ColorType : std::uint8_t { L8, La8, Rgb8, Rgba8, L16, La16, Rgb16, Rgba16, Rgb32F, Rgba32F };

struct ColorTypeInfo {
    std::uint64_t bytes_per_pixel;
    SampleKind kind;
    bool alpha;
    ColorSpaceKind model;
    std::size_t channels() const { return color_channels(model) + (alpha ? 1 : 0); }
};

ColorTypeInfo color_type_info(ColorType type);

struct DecoderLimits {
    std::uint64_t max_width = 0;
    std::uint64_t max_height = 0;
    std::uint64_t max_alloc = 0;
    std::uint64_t max_metadata = 0;  // one metadata blob; longer ones the loader drops anyway
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual std::uint64_t width() const = 0;
    virtual std::uint64_t height() const = 0;
    virtual ColorType color_type() const = 0;
    virtual std::optional<Blob> icc() { return std::nullopt; }
    virtual std::optional<Blob> exif() { return std::nullopt; }
    virtual std::optional<Blob> xmp() { return std::nullopt; }
    virtual std::optional<Blob> iptc() { return std::nullopt; }
    // Bytes the decoder holds beside the loader's buffer while it decodes (a library's own
    // copy of the picture, a buffer of inks before they become RGB).
    virtual std::uint64_t scratch_bytes() const { return 0; }
    // Fills `rows` (height rows of width × channels samples of the colour type's kind) with
    // the first frame.
    virtual tl::expected<void, CodecError> decode(SampleRows& rows) = 0;
};

using DecoderResult = tl::expected<std::unique_ptr<ImageDecoder>, CodecError>;

// One per format; the bytes outlive the decoder.
DecoderResult make_png_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits);
DecoderResult make_jpeg_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits);
DecoderResult make_tiff_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits);
DecoderResult make_webp_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits);
DecoderResult make_gif_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits);
DecoderResult make_bmp_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits);
DecoderResult make_exr_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits);
DecoderResult make_hdr_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits);

// The decoder of a format the decoder libraries read (not HEIF, PSD or none, which are
// unsupported here).
DecoderResult make_image_decoder(PictureFormat format, std::span<const std::uint8_t> bytes,
                                 const DecoderLimits& limits);

// The decoder limits that hold a picture to `limits`.
DecoderLimits decoder_limits(const PictureLimits& limits);

// The limits' refusal of a size the header names, before anything is allocated.
tl::expected<void, CodecError> check_decoder_size(std::uint64_t width, std::uint64_t height,
                                                  std::uint64_t bytes_per_pixel, const DecoderLimits& limits);

// The blob when it is no longer than `max`; a longer one is dropped.
std::optional<Blob> within_limit(std::optional<Blob> blob, std::uint64_t max);

// The `size`-byte little-endian number at `at`, which the caller has checked lies inside `b`.
std::uint64_t little_endian_at(std::span<const std::uint8_t> b, std::size_t at, std::size_t size);

// A colour conversion that failed while decoding.
CodecError colour_failed(const color_core::ColorError& error);

// The data stops before the picture it claims is complete.
CodecError codec_ends_early();

}  // namespace pictures
