/*
 * Wraps packed pictures and converts NV12 ones to BGRA bytes or linear floats. Both outputs run
 * through the same fixed-point row loop and differ only in the small writer that stores each
 * pixel, so they round and clamp alike. The row loop checks no bounds itself: the entry points
 * compare the plane sizes with the picture first, and the loop must not be reached without that.
 */
#include "media-core/video_planes.hpp"

#include <emmintrin.h>

#include <array>
#include <cmath>
#include <cstring>

#include "media-core/rational.hpp"
#include "platform/parallel_rows.hpp"

namespace media_core {

namespace {

// 16.16 fixed point: 1.5748 becomes 103206. The limits come before the cast, because casting a
// double that does not fit is undefined.
std::int32_t fixed(double v) {
    const double r = std::round(v * 65536.0);
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return std::int32_t(r);
}

// The lowest bit of the colour code marks full range; the matrix sits in bits 8 to 15.
bool full_range(ColorCode color) { return (color & 1) != 0; }

// Rows r of chroma needed beyond the first, as the size check counts them.
std::uint64_t last_chroma_row(std::uint32_t h) {
    if (h < 2) return 0;
    return h % 2 == 1 ? (h - 1) / 2 : h / 2 - 1;
}

}  // namespace

tl::expected<VideoPlanes, MediaError> packed_bgra_planes(PlaneBytes bytes, std::uint32_t width, std::uint32_t height) {
    // Null bytes count as length 0, so they pass only for a picture without pixels. The product is
    // widened because two 32-bit sides times 4 can exceed 64 bits.
    if (Wide(bytes ? bytes->size() : 0) < Wide(width) * height * 4)
        return tl::unexpected(invalid("the picture data is shorter than its size"));
    VideoPlanes out;
    out.width = width;
    out.height = height;
    out.layout = PlaneLayout::PackedBgra;
    out.planes.push_back({std::move(bytes), std::size_t(width) * 4});
    return out;
}

tl::expected<VideoPlanes, MediaError> packed_bgra_planes(std::vector<std::uint8_t> bytes, std::uint32_t width,
                                                         std::uint32_t height) {
    return packed_bgra_planes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), width, height);
}

YcbcrCoefficients ycbcr_coefficients(ColorCode color) {
    // BT.709 weights, which hold for every matrix code other than 2 and 3.
    double kr = 0.2126, kb = 0.0722;
    const std::uint8_t matrix = std::uint8_t(color >> 8);
    if (matrix == 3) kr = 0.2627, kb = 0.0593;
    if (matrix == 2) kr = 0.299, kb = 0.114;
    // Limited-range chroma spans 224 steps and is stretched to 255.
    const double s = full_range(color) ? 1.0 : 255.0 / 224.0;
    const double kg = 1 - kr - kb;
    return {fixed(2 * (1 - kb) * s), fixed(2 * (1 - kr) * s), fixed(2 * kb * (1 - kb) / kg * s),
            fixed(2 * kr * (1 - kr) / kg * s)};
}

namespace {

template <bool Full>
std::int32_t luma_term(std::uint8_t y) {
    // 76309 is 255 / 219 in 16.16, so that limited-range 16 gives 0 and 235 gives 255 after
    // rounding.
    return Full ? std::int32_t(y) * 65536 : (std::int32_t(y) - 16) * 76309;
}

// The blue, green and red terms a chroma pair adds to its pixels' luma term, and a zero.
[[gnu::always_inline]] inline __m128i chroma_terms(std::uint8_t cb_byte, std::uint8_t cr_byte,
                                                   const YcbcrCoefficients& k) {
    // Chroma is centred on 128. The added 32768 is one half in 16.16, which makes the later shift
    // round to nearest instead of down.
    const std::int32_t cb = std::int32_t(cb_byte) - 128;
    const std::int32_t cr = std::int32_t(cr_byte) - 128;
    return _mm_setr_epi32(cb * k.cb_to_blue + 32768, 32768 - cb * k.cb_to_green - cr * k.cr_to_green,
                          cr * k.cr_to_red + 32768, 0);
}

// The blue, green and red bytes of two pixels of one chroma pair, each pixel's three and a
// zero byte in four bytes, the first pixel's low. Each byte is the whole part of its 16.16
// sum held to 0..255, as the two saturating packs leave it.
template <bool Full>
[[gnu::always_inline]] inline std::uint64_t pair_bytes(std::uint8_t y0, std::uint8_t y1, __m128i terms) {
    // The shift keeps the sign, so a sum below zero stays negative and the packing turns it into
    // 0, not into a bright value.
    const __m128i first = _mm_srai_epi32(_mm_add_epi32(_mm_set1_epi32(luma_term<Full>(y0)), terms), 16);
    const __m128i second = _mm_srai_epi32(_mm_add_epi32(_mm_set1_epi32(luma_term<Full>(y1)), terms), 16);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(first, second), _mm_setzero_si128());
    return std::uint64_t(_mm_cvtsi128_si64(bytes));
}

// Blue-green-red-alpha bytes.
struct BgraBytes {
    std::uint8_t* out;
    void put(std::size_t x, std::uint32_t bgr) const {
        // The OR makes the top byte 255 whatever the pair left there. Stored little-endian, blue
        // comes first in memory.
        const std::uint32_t bgra = bgr | 0xff000000u;
        std::memcpy(out + 4 * x, &bgra, 4);
    }
};

// The working form of the same bytes: red, green, blue in linear light, opaque.
struct LinearFloats {
    float* out;
    const std::array<float, 256>& linear;
    void put(std::size_t x, std::uint32_t bgr) const {
        float* o = out + 4 * x;
        o[0] = linear[(bgr >> 16) & 255];
        o[1] = linear[(bgr >> 8) & 255];
        o[2] = linear[bgr & 255];
        o[3] = 1.0f;
    }
};

template <bool Full, class Out>
void convert_row(const std::uint8_t* luma, const std::uint8_t* chroma, std::size_t width, const YcbcrCoefficients& k,
                 const Out& out) {
    std::size_t x = 0;
    for (; x + 1 < width; x += 2) {
        const std::uint64_t pair = pair_bytes<Full>(luma[x], luma[x + 1], chroma_terms(chroma[x], chroma[x + 1], k));
        out.put(x, std::uint32_t(pair));
        out.put(x + 1, std::uint32_t(pair >> 32));
    }
    // In an odd width the last column still has a chroma pair of its own. Its luma is given twice
    // and only the low half of the result is used.
    if (x < width)
        out.put(x, std::uint32_t(pair_bytes<Full>(luma[x], luma[x], chroma_terms(chroma[x], chroma[x + 1], k))));
}

// Rows [first, last) of checked NV12 planes through `row_out(y)`, a writer for row y.
template <class RowOut>
void convert_rows(const VideoPlanes& planes, ColorCode color, const YcbcrCoefficients& k, std::size_t first,
                  std::size_t last, const RowOut& row_out) {
    const Plane& luma = planes.planes[0];
    const Plane& chroma = planes.planes[1];
    for (std::size_t y = first; y < last; ++y) {
        const std::uint8_t* l = luma.bytes->data() + y * luma.stride;
        // Two picture rows share one chroma row: rows 4 and 5 both read row 2.
        const std::uint8_t* c = chroma.bytes->data() + (y / 2) * chroma.stride;
        // The range is chosen per row, so the pixel loop is compiled without that branch.
        if (full_range(color)) convert_row<true>(l, c, planes.width, k, row_out(y));
        else convert_row<false>(l, c, planes.width, k, row_out(y));
    }
}

// The NV12 planes hold every byte their rows need.
tl::expected<void, MediaError> check_nv12_planes(const VideoPlanes& planes) {
    if (planes.planes.size() < 2 || !planes.planes[0].bytes || !planes.planes[1].bytes)
        return tl::unexpected(invalid("an NV12 picture needs two planes"));
    const std::uint64_t w = planes.width, h = planes.height;
    const Plane& luma = planes.planes[0];
    const Plane& chroma = planes.planes[1];
    // Chroma width is rounded up to whole pairs: 5 pixels need (5 - 2) × 2 = 6 bytes.
    std::uint64_t luma_need = w, chroma_need = (w - w / 2) * 2, luma_rows = 0, chroma_rows = 0;
    // The last row needs only its own bytes, not a full stride. For 5 × 4 pixels with strides of 8
    // that is 3 × 8 + 5 = 29 luma and 1 × 8 + 6 = 14 chroma bytes. An overflow in any step counts
    // as too short.
    const bool fits = (h == 0 || !__builtin_mul_overflow(h - 1, std::uint64_t(luma.stride), &luma_rows)) &&
                      !__builtin_add_overflow(luma_rows, luma_need, &luma_need) &&
                      !__builtin_mul_overflow(std::uint64_t(chroma.stride), last_chroma_row(std::uint32_t(h)),
                                              &chroma_rows) &&
                      !__builtin_add_overflow(chroma_rows, chroma_need, &chroma_need);
    if (!fits || luma.bytes->size() < luma_need || chroma.bytes->size() < chroma_need)
        return tl::unexpected(invalid("the NV12 planes are shorter than the picture"));
    return {};
}

}  // namespace

tl::expected<VideoPlanes, MediaError> planes_to_bgra(const VideoPlanes& planes, ColorCode color) {
    // A packed picture is returned as it is, and the colour code plays no part.
    if (planes.layout == PlaneLayout::PackedBgra) return planes;
    if (auto ok = check_nv12_planes(planes); !ok) return tl::unexpected(std::move(ok.error()));
    const std::size_t w = planes.width;
    std::vector<std::uint8_t> out(w * planes.height * 4);
    const YcbcrCoefficients k = ycbcr_coefficients(color);
    // Each band writes only its own rows of a buffer already at full size, so the bands share
    // nothing they write.
    platform::parallel_rows(planes.height, [&](std::size_t first, std::size_t last) {
        convert_rows(planes, color, k, first, last, [&](std::size_t y) { return BgraBytes{out.data() + y * w * 4}; });
    });
    return packed_bgra_planes(std::move(out), planes.width, planes.height);
}

tl::expected<Nv12ToLinear, MediaError> Nv12ToLinear::of(const VideoPlanes& planes, ColorCode color,
                                                        const std::array<float, 256>& linear) {
    if (auto ok = check_nv12_planes(planes); !ok) return tl::unexpected(std::move(ok.error()));
    return Nv12ToLinear(planes, color, linear);
}

// Only the addresses of the planes and the table are kept, so both must outlive this object.
Nv12ToLinear::Nv12ToLinear(const VideoPlanes& planes, ColorCode color, const std::array<float, 256>& linear)
    : planes_(&planes), color_(color), coefficients_(ycbcr_coefficients(color)), linear_(&linear) {}

// `samples` is the start of the whole picture, not of row `first`: at width 64, row 10 is written
// from float 2560 on.
void Nv12ToLinear::write(std::size_t first, std::size_t last, float* samples) const {
    const std::size_t w = planes_->width;
    convert_rows(*planes_, color_, coefficients_, first, last, [&](std::size_t y) {
        return LinearFloats{samples + y * w * 4, *linear_};
    });
}

}  // namespace media_core
