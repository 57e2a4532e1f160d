#pragma once
// Media times as reduced fractions of seconds: a signed 64-bit value over a denominator of
// at least 1, the sign on the value. Arithmetic runs on 128-bit integers; a result whose
// parts still do not fit 64 bits after reducing is halved (value toward zero, denominator
// kept at least 1) until they do.

#include <compare>
#include <cstdint>

namespace media_core {

__extension__ using Wide = __int128;

struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;

    double seconds() const { return double(num) / double(den); }
    bool operator==(const Rational&) const = default;
};

// value / scale reduced by the greatest common divisor; a scale of 0 gives 0/1.
Rational reduce(std::int64_t value, std::int64_t scale);
// The same on 128-bit parts, with the halving rule above.
Rational reduce_wide(Wide value, Wide scale);

Rational operator+(const Rational& a, const Rational& b);
Rational operator-(const Rational& a, const Rational& b);
std::strong_ordering operator<=>(const Rational& a, const Rational& b);

// round(seconds × 1000000) over 1000000, halves away from zero, saturating; positive
// infinity gives the largest value over 1, NaN and negative infinity 0/1.
Rational seconds_to_rational(double seconds);

// value × factor ÷ timescale in 128 bits, rounded to the nearest with halves up,
// saturating to 64 bits. `timescale` must not be 0.
std::int64_t scale_round(std::int64_t value, std::int64_t timescale, std::int64_t factor);

}  // namespace media_core
