/*
 * Turns the primary image of a HEIF file into a buffer of interleaved RGBA, with 8-bit samples or,
 * for deeper pictures, 16-bit ones. The boxes are read first and the stated size is checked before
 * decoding; the decoded size is then checked again before our buffer is allocated. Rows are copied
 * over, premultiplied alpha is undone, and the ICC profile is attached before the orientation
 * step. Library objects sit in owning pointers, so every early return frees them.
 */
#include "heif_loader.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

#include <libheif/heif.h>

#include "pictures/orientation.hpp"
#include "pictures/unpremultiply.hpp"

namespace pictures {

namespace {

constexpr std::string_view kHeif = "HEIF";
// The longest side the library itself decodes by default.
constexpr std::uint64_t kLibrarySideLimit = 32768;

// The answer for library failures other than a size refusal: no context, unreadable boxes, no
// primary image, a failed decode or a missing plane.
tl::unexpected<PictureError> no_codec() { return tl::unexpected(PictureError{PictureError::NoCodec{kHeif}}); }
tl::unexpected<PictureError> no_pixels() {
    return tl::unexpected(PictureError{PictureError::Damaged{"the image has no pixels"}});
}

template <class T, void (*Free)(T*)>
struct Freed {
    // The free function is a template argument, so the owning pointers store no function pointer.
    // Handle and Image name a const type because libheif's release functions take const pointers.
    void operator()(T* p) const {
        if (p != nullptr) Free(p);
    }
};
using Context = std::unique_ptr<heif_context, Freed<heif_context, heif_context_free>>;
using Handle = std::unique_ptr<heif_image_handle, Freed<const heif_image_handle, heif_image_handle_release>>;
using Image = std::unique_ptr<heif_image, Freed<const heif_image, heif_image_release>>;

std::optional<Blob> colour_profile(const heif_image_handle* handle, const PictureLimits& limits) {
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    // Only the two ICC kinds carry raw profile bytes; colour described by code numbers alone gives
    // nullopt.
    if (type != heif_color_profile_type_rICC && type != heif_color_profile_type_prof) return std::nullopt;
    const std::size_t size = heif_image_handle_get_raw_color_profile_size(handle);
    // The size comes from the file, so it is held to the limit before anything is allocated. An
    // oversized or unreadable profile is dropped and the picture still loads.
    if (size == 0 || size > limits.max_profile_bytes) return std::nullopt;
    Blob icc(size);
    if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok) return std::nullopt;
    return icc;
}

// Copies the interleaved rows into the buffer, widening deep samples to the full 16 bits.
template <class T>
void copy_rows(const std::uint8_t* plane, int stride, std::uint64_t width, std::uint64_t height, int bits, T* out) {
    // Counts samples, four to a pixel, whereas `stride` counts bytes and may include padding at
    // the end of a row. That is why rows are copied one at a time.
    const std::size_t row = std::size_t(width) * 4;
    for (std::uint64_t y = 0; y < height; ++y) {
        const std::uint8_t* from = plane + std::size_t(y) * std::size_t(stride);
        T* to = out + std::size_t(y) * row;
        if constexpr (sizeof(T) == 1) {
            std::memcpy(to, from, row);
        } else {
            const std::uint32_t top = (1u << bits) - 1;
            for (std::size_t i = 0; i < row; ++i) {
                // The low byte comes first because the deep layout asked for is little-endian;
                // joining bytes by hand works on any host.
                const std::uint32_t v = std::uint32_t(from[2 * i]) | std::uint32_t(from[2 * i + 1]) << 8;
                // Scales 0..top to 0..65535 with rounding: for 10 bits, top is 1023, 512 becomes
                // 32800 and 1023 becomes 65535. Clamping to `top` keeps the result within 16 bits,
                // and even at 16 bits the sum still fits in 32.
                to[i] = static_cast<T>((std::min(v, top) * 65535u + top / 2) / top);
            }
        }
    }
}

// Reads the file's boxes with the library's side limit at `side`; nothing is decoded.
Context read_context(std::span<const std::uint8_t> bytes, std::uint64_t side, heif_error& error) {
    Context context(heif_context_alloc());
    // `error` is not set on this path, so callers must test for a null context before they trust
    // the error code.
    if (!context) return context;
    // The library takes the limit as an int, so larger values are capped before the cast.
    const auto limit = static_cast<int>(std::min<std::uint64_t>(side, INT32_MAX));
    heif_context_set_maximum_image_size_limit(context.get(), limit);
    // The context reads from `bytes` without a copy, so the bytes must outlive it.
    error = heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(), nullptr);
    return context;
}

// A file the library refused as too large: its stated size, read again without the
// library's limit but never decoded, tells whether our limits refuse it, else the library's do.
PictureError refusal_of_oversized(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
    const PictureError decoder_limits{PictureError::TooLarge{too_large::kDecoderLimits}};
    heif_error error{};
    const std::uint64_t side = std::max(limits.max_width, limits.max_height);
    const Context context = read_context(bytes, side + 1, error);
    heif_image_handle* raw_handle = nullptr;
    // If the second reading fails as well, there is no size to judge by and the decoder's limit
    // stays the reason.
    if (!context || error.code != heif_error_Ok ||
        heif_context_get_primary_image_handle(context.get(), &raw_handle).code != heif_error_Ok) {
        return decoder_limits;
    }
    const Handle handle(raw_handle);
    const int w = heif_image_handle_get_width(handle.get()), h = heif_image_handle_get_height(handle.get());
    if (w <= 0 || h <= 0) return decoder_limits;
    auto fits = check_picture_size(std::uint64_t(w), std::uint64_t(h), 8, limits);
    return fits ? decoder_limits : fits.error();
}

}  // namespace

tl::expected<LoadedPicture, PictureError> load_heif(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
    // The library's own side limit stays in force; ours may only tighten it.
    const std::uint64_t side = std::max<std::uint64_t>(limits.max_width, limits.max_height);
    heif_error error{};
    // The library takes one limit for both sides, so it gets the longer of ours: 20000 by 10000
    // passes 20000, and 50000 by 50000 passes 32768. The exact check of each side comes later.
    const Context context = read_context(bytes, std::min(side, kLibrarySideLimit), error);
    if (!context) return no_codec();
    // Must come before the general error test, which would report an oversized picture as a
    // missing codec.
    if (error.subcode == heif_suberror_Security_limit_exceeded) {
        return tl::unexpected(refusal_of_oversized(bytes, limits));
    }
    if (error.code != heif_error_Ok) return no_codec();
    heif_image_handle* raw_handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &raw_handle).code != heif_error_Ok) return no_codec();
    const Handle handle(raw_handle);
    const int stated_w = heif_image_handle_get_width(handle.get()),
              stated_h = heif_image_handle_get_height(handle.get());
    if (stated_w <= 0 || stated_h <= 0) return no_pixels();
    // Anything not above 8, including a negative answer for an unknown depth, takes the 8-bit
    // path.
    const int bits = heif_image_handle_get_luma_bits_per_pixel(handle.get());
    const bool deep = bits > 8;
    // The library's decoded picture stays beside ours while it is copied over.
    const std::uint64_t held = 2 * (deep ? 8 : 4);
    // `held` is 8 bytes a pixel for 8-bit pictures and 16 for deep ones. Checking the stated size
    // here refuses a large picture before the cost of decoding it.
    if (auto fits = check_picture_size(std::uint64_t(stated_w), std::uint64_t(stated_h), held, limits); !fits) {
        return tl::unexpected(fits.error());
    }
    heif_image* raw_image = nullptr;
    // Both layouts have an alpha sample even if the file has none, so the copy can count on four
    // samples a pixel.
    const heif_chroma chroma = deep ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RGBA;
    if (heif_decode_image(handle.get(), &raw_image, heif_colorspace_RGB, chroma, nullptr).code != heif_error_Ok) {
        return no_codec();
    }
    const Image image(raw_image);
    // The decoded size can differ from the stated one, so both checks are repeated, and this size
    // governs the allocation and the copy.
    const int w = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int h = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (w <= 0 || h <= 0) return no_pixels();
    const std::uint64_t width = std::uint64_t(w), height = std::uint64_t(h);
    if (auto fits = check_picture_size(width, height, held, limits); !fits) return tl::unexpected(fits.error());
    int stride = 0;
    const std::uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (plane == nullptr) return no_codec();
    auto samples = alloc_sample_buffer(deep ? SampleKind::U16 : SampleKind::U8, width * height * 4, limits.max_bytes);
    if (!samples) return tl::unexpected(samples.error());
    const bool premultiplied = heif_image_handle_is_premultiplied_alpha(handle.get()) != 0;
    if (deep) {
        auto* out = std::get<std::vector<std::uint16_t>>(samples->samples).data();
        // The depth is above 8 here, so the clamp matters at the upper end: more than 16 bits
        // would break the 32-bit arithmetic in copy_rows.
        copy_rows(plane, stride, width, height, std::clamp(bits, 9, 16), out);
        // Runs after widening, so colour and alpha already share the full 16-bit range.
        if (premultiplied) unpremultiply_u16({out, samples->size()}, 4);
    } else {
        auto* out = std::get<std::vector<std::uint8_t>>(samples->samples).data();
        copy_rows(plane, stride, width, height, 8, out);
        if (premultiplied) unpremultiply_u8({out, samples->size()}, 4);
    }
    PictureMeta meta;
    // The profile is read from the handle, not the decoded image, so the handle has to live until
    // here.
    meta.icc = colour_profile(handle.get(), limits);
    // libheif has already turned and mirrored the picture as its properties say.
    DecodedPicture picture{std::move(*samples), std::uint32_t(width), std::uint32_t(height), true, ColorSpaceKind::Rgb};
    return orient_loaded_picture(std::move(meta), std::move(picture), PictureFormat::Heif);
}

}  // namespace pictures
