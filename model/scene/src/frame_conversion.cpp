/*
 * Converts pictures between their outside sample formats and linear premultiplied floats, and
 * seals them with a digest. Incoming data is checked first, then converted in ranges of rows on
 * the worker pool; a range writes its own rows alone, so no locks are needed. Decoded pictures are
 * converted and then hashed, while video frames are written and hashed in one pass through
 * seal_written_frame. The way back to bytes uses a table of encoded values. Both tables are built
 * at first use and read without change afterwards.
 */
#include "model/scene/frame_conversion.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "color-core/srgb.hpp"
#include "platform/blake3.hpp"
#include "platform/clamp.hpp"
#include "platform/parallel_rows.hpp"

#include "parallel_digest.hpp"

namespace model::scene {

using pictures::FloatImage;

namespace {

// With both sides within this limit a picture has at most 16384 x 16384 x 4 = 2^30 samples, so
// size products made after the check cannot overflow 64 bits.
constexpr std::uint64_t kMostSide = 16384;

// Used both for a colour model that is neither grey nor RGB and for a channel count that does not
// fit the model.
constexpr std::string_view kOnlyRgbOrGrey = "only RGB and gray pictures can be placed";

RenderError invalid(std::string_view text) { return RenderError{RenderError::Invalid{text}}; }

// An infinity must go before the product with alpha, because infinity times an alpha of 0 is NaN.
float decode_sample(float s) { return color_core::srgb_decode(std::isfinite(s) ? s : 0.0f); }

// trunc(clamp(x · 255 + 0.5, 0, 255)), NaN giving 0.
std::uint8_t to_byte(float x) {
    // Adding 0.5 makes the truncation round to the nearest byte: 0.5 gives 128.0 and so 128. The
    // limits are applied before the cast, since casting a float outside the byte's range is
    // undefined, and NaN fails the first comparison and ends as 0.
    const float v = x * 255.0f + 0.5f;
    return static_cast<std::uint8_t>(v > 0.0f ? (v < 255.0f ? v : 255.0f) : 0.0f);
}

// The reference that the table below is built from; it is too slow to run for every sample.
std::uint8_t encoded_byte_by_formula(float c) { return to_byte(color_core::srgb_encode(c)); }

// The formula's encoded byte of a colour value, found without its powf. The byte grows
// with the value, so `least[k]` (the least value of 0..1 whose byte is k or more) splits
// 0..1 into the bytes; `first[i]` is the byte at i / 4096. No bucket of 1/4096 holds more
// than one split (the curve is at its steepest at 0, 12.92 × 255 bytes per unit), so a
// value's byte is its bucket's first or the next. This matched the formula at every float
// of 0..1 when it was written; the tests compare a spread of them.
struct EncodeTable {
    // Entry 0 is not read, as `byte` looks at b + 1; entry 256 is a sentinel.
    std::array<float, 257> least{};
    // One entry more than 4096, because the value 1 has bucket 4096 to itself.
    std::array<std::uint8_t, 4097> first{};

    // Finds each split by bisection over bit patterns, at most 30 steps apiece, which lands on the
    // exact float where the byte changes.
    EncodeTable() {
        for (int k = 1; k < 256; ++k) {
            // Bit patterns of non-negative floats sort as the floats do.
            std::uint32_t lo = 0, hi = std::bit_cast<std::uint32_t>(1.0f);
            // Patterns below `lo` give a byte under k, and `hi` gives k or more. That holds at the
            // start because 1.0 encodes to 255, so a split exists for every k.
            while (lo < hi) {
                const std::uint32_t mid = lo + (hi - lo) / 2;
                if (encoded_byte_by_formula(std::bit_cast<float>(mid)) >= k) hi = mid;
                else lo = mid + 1;
            }
            least[std::size_t(k)] = std::bit_cast<float>(lo);
        }
        // Byte 255 has no successor. Infinity keeps the comparison in `byte` false there, so 255
        // cannot step on and wrap to 0.
        least[256] = std::numeric_limits<float>::infinity();
        // Dividing by a power of two is exact, so these are the true starts of the buckets.
        for (std::size_t i = 0; i < first.size(); ++i) first[i] = encoded_byte_by_formula(float(i) / 4096.0f);
    }

    // c clamped to 0..1 first, NaN giving 0 as the formula does.
    std::uint8_t byte(float c) const {
        // Must come before the index is formed: a NaN or a value outside 0..1 would read outside
        // `first`.
        c = platform::clamp01(c);
        const std::uint8_t b = first[static_cast<std::size_t>(c * 4096.0f)];
        // For 0.0002 the bucket is 0 and its first byte 0, but least[1] is about 0.00015, so the
        // byte becomes 1. For 0.5 the bucket starts at 188 and least[189] is higher, so it stays
        // 188.
        return static_cast<std::uint8_t>(b + (least[b + 1u] <= c ? 1 : 0));
    }
};

// The language makes the first call build the table once even when several threads arrive
// together. Callers fetch it before they split the rows.
const EncodeTable& encode_table() {
    static const EncodeTable table;
    return table;
}

// Colour in the first three samples, alpha in the last of `channels`.
void encode_rgba_pixel(const float* s, std::size_t channels, const EncodeTable& table, std::uint8_t* out) {
    const float alpha = std::clamp(s[channels - 1], 0.0f, 1.0f);
    // Written as a negation so that NaN lands here too. A transparent pixel has no colour to
    // recover, and the division below would be by 0.
    if (!(alpha > 0.0f)) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    if (alpha == 1.0f) {
        // Dividing by 1 changes no value.
        for (int k = 0; k < 3; ++k) out[k] = table.byte(s[k]);
    } else {
        // Colour has to be straight before it is encoded, as the curve is not linear. Linear 0.25
        // at alpha 0.5 is 0.5 and gives byte 188; encoding 0.25 directly would darken the edge.
        for (int k = 0; k < 3; ++k) out[k] = table.byte(s[k] / alpha);
    }
    // Alpha is a coverage and gets no transfer curve: 0.5 becomes 128.
    out[3] = to_byte(alpha);
}

// One 8-bit premultiplied pixel in the working form. An opaque pixel reads the shared
// table, which holds the same decoded values (its alpha is exactly 1).
void premultiplied_pixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t alpha,
                         const std::array<float, 256>& linear, float* o) {
    if (alpha == 255) {
        o[0] = linear[r];
        o[1] = linear[g];
        o[2] = linear[b];
        o[3] = 1.0f;
        return;
    }
    // Keeps the division by alpha below away from 0.
    if (alpha == 0) {
        o[0] = o[1] = o[2] = o[3] = 0.0f;
        return;
    }
    const float a = float(alpha) / 255.0f;
    const std::uint8_t c[3] = {r, g, b};
    // The bytes were multiplied by alpha after encoding, so alpha is divided out, the colour
    // decoded, and alpha multiplied in again in linear light. Byte 64 at alpha 128 is 0.5
    // straight, 0.214 decoded and 0.107 stored. The limit of 1 catches colour bytes larger than
    // their alpha.
    for (int k = 0; k < 3; ++k) o[k] = color_core::srgb_decode(std::fmin(float(c[k]) / 255.0f / a, 1.0f)) * a;
    o[3] = a;
}

}  // namespace

// The sides are 64 bits wide so that callers can pass sizes unnarrowed, and the error carries both
// for its message.
tl::expected<void, RenderError> check_picture_size(std::uint64_t width, std::uint64_t height) {
    if (width < 1 || width > kMostSide || height < 1 || height > kMostSide) {
        return tl::unexpected(RenderError{RenderError::TooLarge{width, height}});
    }
    return {};
}

tl::expected<Pixels, RenderError> picture_to_frame(const pictures::DecodedPicture& picture) {
    const bool grey = picture.model == pictures::ColorSpaceKind::Gray;
    // Model and size are checked before the sample buffer is allocated, so a refused picture costs
    // no memory.
    if (!grey && picture.model != pictures::ColorSpaceKind::Rgb) return tl::unexpected(invalid(kOnlyRgbOrGrey));
    if (auto ok = check_picture_size(picture.width, picture.height); !ok) return tl::unexpected(ok.error());
    const std::size_t channels = (grey ? 1 : 3) + (picture.alpha ? 1 : 0);
    FloatImage samples{std::vector<float>(std::size_t(picture.width) * picture.height * channels, 0.0f), picture.width,
                       picture.height, channels};
    pictures::read_samples_f32(picture.samples, 0, samples.samples);
    // The digest runs only on a successful conversion; an error from either step is returned as it
    // is.
    return samples_to_float_image(samples, grey).and_then(frame_digest);
}

tl::expected<FloatImage, RenderError> samples_to_float_image(const FloatImage& samples, bool grey) {
    if (auto ok = check_picture_size(samples.width, samples.height); !ok) return tl::unexpected(ok.error());
    // One formula serves both layouts. With e = 0 the reads at 0, e and 2e all give the grey
    // sample and alpha is sample 1; with e = 1 they give samples 0, 1 and 2 and alpha is sample 3.
    const std::size_t e = grey ? 0 : 1;
    const std::size_t c = samples.channels;
    if (c != 2 * e + 1 && c != 2 * e + 2) return tl::unexpected(invalid(kOnlyRgbOrGrey));
    const bool has_alpha = c == 2 * e + 2;
    // Starting from zeros leaves pixels that have no samples transparent.
    FloatImage out = pictures::new_float_image(samples.width, samples.height, 4, 0.0f);
    // Limits the loop to whole pixels that are really there, so a short sample buffer is not read
    // past its end.
    const std::size_t pixels = std::min(samples.pixels(), samples.samples.size() / c);
    platform::parallel_rows(samples.height, [&](std::size_t first, std::size_t last) {
        const std::size_t end = std::min(last * samples.width, pixels);
        for (std::size_t i = first * samples.width; i < end; ++i) {
            const float* s = samples.samples.data() + i * c;
            // A NaN alpha (float formats carry them) hides the pixel instead of spreading.
            const float alpha = has_alpha ? platform::clamp01(s[2 * e + 1]) : 1.0f;
            float* o = out.samples.data() + i * 4;
            o[0] = decode_sample(s[0]) * alpha;
            o[1] = decode_sample(s[e]) * alpha;
            o[2] = decode_sample(s[2 * e]) * alpha;
            o[3] = alpha;
        }
    });
    return out;
}

namespace {

// The digest of a four-channel picture's size and sample bits, its rows written by `write`
// first where it is given.
tl::expected<ContentId, RenderError> frame_id(const FloatImage& picture, const BodyRows& write) {
    static_assert(std::endian::native == std::endian::little, "digests hash little-endian sample bits");
    // All checks stand before the hashing call that takes `write`, which is why a refused picture
    // has nothing written to it.
    if (picture.channels != 4) return tl::unexpected(invalid("frames have four channels"));
    if (auto ok = check_picture_size(picture.width, picture.height); !ok) return tl::unexpected(ok.error());
    if (!pictures::holds_rgba(picture)) return tl::unexpected(invalid("the picture data is shorter than its size"));
    // The size is hashed ahead of the samples, so a 2 x 8 and a 4 x 4 picture with equal samples
    // get different identifiers.
    const std::uint64_t header[3] = {picture.width, picture.height, 4};
    const std::span<const float> samples = picture.samples;
    return parallel_blake3(std::span(reinterpret_cast<const std::uint8_t*>(header), sizeof header),
                           std::span(reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size_bytes()),
                           picture.width * 4 * sizeof(float), write);
}

}  // namespace

// The picture is read for the digest first and moved into the frame only on success.
tl::expected<Pixels, RenderError> frame_digest(FloatImage picture) {
    return frame_id(picture, {}).map([&](const ContentId& id) {
        return Pixels{id, std::make_shared<FloatImage>(std::move(picture))};
    });
}

tl::expected<Pixels, RenderError> seal_written_frame(FloatImage picture, const FrameRows& write_rows,
                                                     const platform::BufferPool<float>& floats) {
    // Taken while `picture` still owns the samples. The move into the shared frame comes after
    // frame_id has returned, when the writing and hashing are over.
    float* samples = picture.samples.data();
    return frame_id(picture, [&](std::size_t first, std::size_t last) { write_rows(first, last, samples); })
        .map([&](const ContentId& id) {
            // The member pointer tells the pool which part of the picture is the storage it gets
            // back.
            return Pixels{id, floats.share(std::move(picture), &FloatImage::samples)};
        });
}

tl::expected<FloatImage, RenderError> picture_from_premultiplied_rgba8(std::uint64_t width, std::uint64_t height,
                                                                       std::span<const std::uint8_t> bytes) {
    if (auto ok = check_picture_size(width, height); !ok) return tl::unexpected(ok.error());
    // Dividing the byte count avoids a product and drops an incomplete last pixel: 11 bytes hold 2
    // pixels.
    if (bytes.size() / 4 < width * height) return tl::unexpected(invalid("the picture data is shorter than its size"));
    FloatImage out{std::vector<float>(width * height * 4), width, height, 4};
    const std::array<float, 256>& linear = srgb8_to_linear_table();
    platform::parallel_rows(height, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first * width; i < last * width; ++i) {
            const std::uint8_t* p = bytes.data() + i * 4;
            premultiplied_pixel(p[0], p[1], p[2], p[3], linear, out.samples.data() + i * 4);
        }
    });
    return out;
}

tl::expected<Pixels, RenderError> frame_from_video_plane(const BgraPlane& plane,
                                                         const platform::BufferPool<float>& floats) {
    const std::uint64_t row_bytes = std::uint64_t(plane.width) * 4;
    std::uint64_t span_bytes = 0;
    // The last row needs its pixels but not the padding after them: width 2, height 3 and stride
    // 12 need 12 x 2 + 8 = 32 bytes, not 36. The size limit is checked only afterwards, so the
    // products are tested for overflow here, and a height of 0 is kept from wrapping and left to
    // that check.
    const bool short_plane =
        plane.stride < row_bytes ||
        (plane.height > 0 &&
         (__builtin_mul_overflow(plane.stride, std::uint64_t(plane.height - 1), &span_bytes) ||
          __builtin_add_overflow(span_bytes, row_bytes, &span_bytes) || span_bytes > plane.bytes.size()));
    if (short_plane) return tl::unexpected(invalid("the video frame is shorter than its size"));
    if (auto ok = check_picture_size(plane.width, plane.height); !ok) return tl::unexpected(ok.error());
    // Each row goes from blue-green-red-alpha straight into the working form.
    const std::size_t width = plane.width;
    const std::array<float, 256>& linear = srgb8_to_linear_table();
    // Rows start at multiples of the stride in the input but are packed in the output, so padding
    // is skipped. Blue and red change places in the call.
    const auto write_rows = [&](std::size_t first, std::size_t last, float* samples) {
        for (std::size_t y = first; y < last; ++y) {
            const std::uint8_t* in = plane.bytes.data() + y * plane.stride;
            float* o = samples + y * width * 4;
            for (std::size_t x = 0; x < width; ++x, in += 4, o += 4)
                premultiplied_pixel(in[2], in[1], in[0], in[3], linear, o);
        }
    };
    // A pixel has four bytes in the plane and four floats in the frame, so the byte count without
    // padding is also the number of samples to take. Their old contents do not matter, as every
    // sample is overwritten before it is hashed.
    return seal_written_frame({floats.take(row_bytes * plane.height), width, plane.height, 4}, write_rows, floats);
}

// Takes the larger of the stated size and the pixels the samples hold: 4 x 2 pixels of three
// channels with only 18 samples give max(8, 6) x 4 = 32 bytes. No channels give 0, which also
// avoids dividing by 0.
std::size_t rgba8_size(const FloatImage& picture) {
    const std::size_t c = picture.channels;
    if (c == 0) return 0;
    const std::size_t room = pictures::fits_sample_limit(picture.width, picture.height, 4) ? picture.pixels() : 0;
    return std::max(room, picture.samples.size() / c) * 4;
}

namespace {

// The bytes of pixels first..end of the picture's samples (c channels each).
void encode_pixels(const FloatImage& picture, std::size_t first, std::size_t end, const EncodeTable& table,
                   std::uint8_t* out) {
    const std::size_t c = picture.channels;
    for (std::size_t i = first; i < end; ++i) {
        const float* s = picture.samples.data() + i * c;
        std::uint8_t* o = out + i * 4;
        if (c >= 4) {
            encode_rgba_pixel(s, c, table, o);
            continue;
        }
        o[0] = o[1] = o[2] = to_byte(std::clamp(s[c - 1], 0.0f, 1.0f));
        o[3] = 255;
    }
}

}  // namespace

bool frame_to_rgba8_into(const FloatImage& picture, std::span<std::uint8_t> out) {
    const std::size_t c = picture.channels;
    if (out.size() != rgba8_size(picture)) return false;
    if (c == 0) return true;
    const std::size_t whole = picture.samples.size() / c;
    // Pixels without samples become transparent black. With 6 of 8 pixels present, bytes 24 to 31
    // are cleared; the start cannot pass the end, because rgba8_size counts at least the pixels
    // held.
    std::fill(out.begin() + std::ptrdiff_t(whole * 4), out.end(), std::uint8_t(0));
    // A width of 0 is treated as 1 so that the row count can be worked out.
    const std::size_t width = std::max<std::size_t>(picture.width, 1);
    // Rounded up so that a partly filled last row is included; the limit to `whole` in the loop
    // stops it at the last pixel held.
    const std::size_t rows = (whole + width - 1) / width;
    const EncodeTable& table = encode_table();
    platform::parallel_rows(rows, [&](std::size_t first, std::size_t last) {
        encode_pixels(picture, first * width, std::min(last * width, whole), table, out.data());
    });
    return true;
}

bool frame_rows_to_rgba8_into(const FloatImage& picture, std::span<const std::uint32_t> rows,
                              std::span<std::uint8_t> out) {
    const std::size_t c = picture.channels;
    if (out.size() != rgba8_size(picture)) return false;
    const std::size_t width = picture.width;
    // All rows are checked before the first is written, which keeps the promise that a refusal
    // writes nothing. The second test also covers an `out` smaller than the stated size would
    // need.
    for (const std::uint32_t row : rows) {
        if (row >= picture.height || (std::size_t{row} + 1) * width * 4 > out.size()) return false;
    }
    if (c == 0) return true;
    const std::size_t whole = picture.samples.size() / c;
    const EncodeTable& table = encode_table();
    platform::parallel_rows(rows.size(), [&](std::size_t first, std::size_t last) {
        for (std::size_t r = first; r < last; ++r) {
            const std::size_t start = std::size_t{rows[r]} * width, end = start + width;
            // Splits a row into pixels with samples and pixels without. With width 4 and 6 pixels
            // held, row 1 runs from 4 to 8: pixels 4 and 5 are encoded, 6 and 7 cleared. A row
            // wholly past the samples gets start here and is cleared entirely.
            const std::size_t covered = std::clamp(whole, start, end);
            encode_pixels(picture, start, covered, table, out.data());
            std::fill(out.begin() + std::ptrdiff_t(covered * 4), out.begin() + std::ptrdiff_t(end * 4),
                      std::uint8_t(0));
        }
    });
    return true;
}

std::vector<std::uint8_t> frame_to_rgba8(const FloatImage& picture) {
    std::vector<std::uint8_t> out(rgba8_size(picture));
    (void)frame_to_rgba8_into(picture, out);  // sized to fit
    return out;
}

// Indexed by the encoded byte: entry 128 is about 0.216. The entries equal what
// premultiplied_pixel would compute at alpha 255, so its short cut changes no result.
const std::array<float, 256>& srgb8_to_linear_table() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = color_core::srgb_decode(float(i) / 255.0f);
        return t;
    }();
    return table;
}

}  // namespace model::scene
