#include "color-core/srgb_span.hpp"

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>

#include "color-core/srgb.hpp"

namespace color_core {

namespace {

// The steps are inlined into the loops over a run, which calls would otherwise dominate.
[[gnu::always_inline]] inline __m128 select(__m128 mask, __m128 yes, __m128 no) {
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// log2 of positive normal numbers: the exponent plus a series in (m - 1) / (m + 1) for
// the mantissa m, taken within sqrt(1/2)..sqrt(2).
[[gnu::always_inline]] inline __m128 log2_positive(__m128 x) {
    const __m128i bits = _mm_castps_si128(x);
    __m128i e = _mm_sub_epi32(_mm_srli_epi32(bits, 23), _mm_set1_epi32(127));
    __m128 m =
        _mm_castsi128_ps(_mm_or_si128(_mm_and_si128(bits, _mm_set1_epi32(0x007fffff)), _mm_set1_epi32(0x3f800000)));
    const __m128 high = _mm_cmpgt_ps(m, _mm_set1_ps(1.41421356f));
    m = select(high, _mm_mul_ps(m, _mm_set1_ps(0.5f)), m);
    e = _mm_sub_epi32(e, _mm_castps_si128(high));
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 t = _mm_div_ps(_mm_sub_ps(m, one), _mm_add_ps(m, one));
    const __m128 t2 = _mm_mul_ps(t, t);
    // 2 / ln 2 times 1, 1/3, 1/5, 1/7, 1/9.
    __m128 s = _mm_set1_ps(0.32059889f);
    s = _mm_add_ps(_mm_mul_ps(s, t2), _mm_set1_ps(0.41219858f));
    s = _mm_add_ps(_mm_mul_ps(s, t2), _mm_set1_ps(0.57707801f));
    s = _mm_add_ps(_mm_mul_ps(s, t2), _mm_set1_ps(0.96179669f));
    s = _mm_add_ps(_mm_mul_ps(s, t2), _mm_set1_ps(2.88539008f));
    return _mm_add_ps(_mm_cvtepi32_ps(e), _mm_mul_ps(s, t));
}

// 2^y: the nearest whole power, built in the exponent bits, times a series for the rest
// (within -1/2..1/2). From 127.5 on it is infinite.
[[gnu::always_inline]] inline __m128 exp2_of(__m128 y) {
    y = _mm_min_ps(_mm_max_ps(y, _mm_set1_ps(-126.0f)), _mm_set1_ps(128.0f));
    const __m128 shifter = _mm_set1_ps(12582912.0f);  // 1.5 * 2^23: adding it rounds to whole
    const __m128 shifted = _mm_add_ps(y, shifter);
    const __m128 f = _mm_sub_ps(y, _mm_sub_ps(shifted, shifter));
    const __m128i n = _mm_sub_epi32(_mm_castps_si128(shifted), _mm_castps_si128(shifter));
    const __m128 scale = _mm_castsi128_ps(_mm_slli_epi32(_mm_add_epi32(n, _mm_set1_epi32(127)), 23));
    // (ln 2)^k / k! for k = 7 down to 0.
    __m128 p = _mm_set1_ps(1.5252734e-5f);
    p = _mm_add_ps(_mm_mul_ps(p, f), _mm_set1_ps(1.5403530e-4f));
    p = _mm_add_ps(_mm_mul_ps(p, f), _mm_set1_ps(1.3333558e-3f));
    p = _mm_add_ps(_mm_mul_ps(p, f), _mm_set1_ps(9.6181291e-3f));
    p = _mm_add_ps(_mm_mul_ps(p, f), _mm_set1_ps(5.5504109e-2f));
    p = _mm_add_ps(_mm_mul_ps(p, f), _mm_set1_ps(0.24022651f));
    p = _mm_add_ps(_mm_mul_ps(p, f), _mm_set1_ps(0.69314718f));
    p = _mm_add_ps(_mm_mul_ps(p, f), _mm_set1_ps(1.0f));
    return _mm_mul_ps(p, scale);
}

[[gnu::always_inline]] inline __m128 power(__m128 x, float exponent) {
    return exp2_of(_mm_mul_ps(log2_positive(x), _mm_set1_ps(exponent)));
}

// Infinities and NaN pass through, as they do the scalar curves.
[[gnu::always_inline]] inline __m128 keep_unbounded(__m128 x, __m128 curve) {
    return select(_mm_cmplt_ps(x, _mm_set1_ps(__builtin_inff())), curve, x);
}

[[gnu::always_inline]] inline __m128 decode4(__m128 x) {
    const __m128 linear = _mm_div_ps(x, _mm_set1_ps(kSrgbSlope));
    const __m128 base = _mm_div_ps(_mm_add_ps(x, _mm_set1_ps(kSrgbOffset)), _mm_set1_ps(kSrgbScale));
    const __m128 curve = select(_mm_cmple_ps(x, _mm_set1_ps(kSrgbDecodeKnee)), linear, power(base, kSrgbGamma));
    return keep_unbounded(x, curve);
}

[[gnu::always_inline]] inline __m128 encode4(__m128 x) {
    const __m128 linear = _mm_mul_ps(x, _mm_set1_ps(kSrgbSlope));
    const __m128 bent =
        _mm_sub_ps(_mm_mul_ps(_mm_set1_ps(kSrgbScale), power(x, kSrgbInverseGamma)), _mm_set1_ps(kSrgbOffset));
    const __m128 curve = select(_mm_cmpgt_ps(x, _mm_set1_ps(kSrgbEncodeKnee)), bent, linear);
    return keep_unbounded(x, curve);
}

// Runs the curve over whole fours, then over the last few through a padded four so that
// they get the same results.
template <class Curve>
void over_span(std::span<float> values, const Curve& curve) {
    const std::size_t whole = values.size() / 4 * 4;
    float* v = values.data();
    for (std::size_t i = 0; i < whole; i += 4) _mm_storeu_ps(v + i, curve(_mm_loadu_ps(v + i)));
    if (whole == values.size()) return;
    alignas(16) float rest[4] = {0, 0, 0, 0};
    std::copy(v + whole, v + values.size(), rest);
    _mm_store_ps(rest, curve(_mm_load_ps(rest)));
    std::copy(rest, rest + (values.size() - whole), v + whole);
}

}  // namespace

void srgb_decode_span(std::span<float> values) {
    over_span(values, [](__m128 x) { return decode4(x); });
}

void srgb_encode_span(std::span<float> values) {
    over_span(values, [](__m128 x) { return encode4(x); });
}

}  // namespace color_core
