/*
 * Fraction arithmetic on 64-bit numerators and denominators. Sums, differences and comparisons
 * cross-multiply in the wider type, and reduce_wide brings results back to 64 bits with a positive
 * denominator, giving up exactness only when the reduced fraction does not fit.
 */
#include "media-core/rational.hpp"

#include <cassert>
#include <cmath>

#include "platform/saturate.hpp"

namespace media_core {

namespace {

using i128 = Wide;

constexpr i128 kMax = INT64_MAX;
constexpr i128 kMin = INT64_MIN;

i128 magnitude(i128 v) { return v < 0 ? -v : v; }

i128 gcd(i128 a, i128 b) {
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const i128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

bool fits(i128 v) { return v >= kMin && v <= kMax; }

std::int64_t saturate(i128 v) { return v > kMax ? INT64_MAX : v < kMin ? INT64_MIN : std::int64_t(v); }

}  // namespace

Rational reduce_wide(i128 value, i128 scale) {
    if (scale == 0) return {};
    if (scale < 0) {
        value = -value;
        scale = -scale;
    }
    // 6/-4 has become -6/4 by now and leaves as -3/2; zero over 600 has a divisor of 600 and
    // becomes 0/1.
    if (const i128 g = gcd(value, scale); g > 1) {
        value /= g;
        scale /= g;
    }
    while (!fits(value) || !fits(scale)) {
        value /= 2;
        scale = scale / 2 < 1 ? 1 : scale / 2;
    }
    return {std::int64_t(value), std::int64_t(scale)};
}

Rational reduce(std::int64_t value, std::int64_t scale) { return reduce_wide(value, scale); }

Rational operator+(const Rational& a, const Rational& b) {
    return reduce_wide(i128(a.num) * b.den + i128(b.num) * a.den, i128(a.den) * b.den);
}

Rational operator-(const Rational& a, const Rational& b) {
    return reduce_wide(i128(a.num) * b.den - i128(b.num) * a.den, i128(a.den) * b.den);
}

// Cross-multiplying keeps the order only while both denominators are positive, as reduce_wide
// leaves them.
std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
    return i128(a.num) * b.den <=> i128(b.num) * a.den;
}

Rational seconds_to_rational(double seconds) {
    // NaN fails the comparison, so it gives the default value, as negative infinity does.
    if (!std::isfinite(seconds)) return seconds > 0 ? Rational{INT64_MAX, 1} : Rational{};
    return reduce(platform::saturate_i64(std::round(seconds * 1000000.0)), 1000000);
}

std::int64_t scale_round(std::int64_t value, std::int64_t timescale, std::int64_t factor) {
    assert(timescale != 0);
    i128 n = i128(value) * factor;
    i128 d = timescale;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // floor(n / d), then up when the remainder is half of d or more.
    i128 q = n / d;
    i128 r = n % d;
    // Division truncates toward zero, so a negative remainder is moved to the floor: -3/2 goes
    // from -1 rest -1 to -2 rest 1, and the tie then rounds up to -1.
    if (r < 0) {
        q -= 1;
        r += d;
    }
    return saturate(2 * r >= d ? q + 1 : q);
}

}  // namespace media_core
