/*
 * Pins the exact values that fraction arithmetic gives at its edges: signs, a zero denominator,
 * results beyond 64 bits, rounding and ordering. Where a result cannot be held, the tests expect a
 * nearby value, reached by halving or saturating, and not an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "media-core/rational.hpp"

namespace {

using namespace media_core;

TEST(Rational, ReducesWithTheSignOnTheValue) {
    EXPECT_EQ(reduce(-3000, 90000), (Rational{-1, 30}));
    EXPECT_EQ(reduce(3000, -90000), (Rational{-1, 30}));
    EXPECT_EQ(reduce(5, 0), (Rational{0, 1}));
    EXPECT_EQ(reduce(INT64_MIN, -1), (Rational{INT64_C(1) << 62, 1}));  // 2^63 halved to fit
}

TEST(Rational, WideResultsHalveUntilTheyFit) {
    // Three times INT64_MAX needs two halvings to fit in 64 bits, while the denominator has to
    // stay at 1 and not shrink to 0.
    const Rational r = reduce_wide(Wide(INT64_MAX) * 3, 1);
    EXPECT_GT(r.num, 0);
    EXPECT_EQ(r.den, 1);
    const Rational big{INT64_MAX, 1};
    EXPECT_EQ(big + big, big);  // 2^64 - 2 halved once
}

TEST(Rational, SecondsToRational) {
    EXPECT_EQ(seconds_to_rational(0.5), (Rational{1, 2}));
    EXPECT_EQ(seconds_to_rational(1.0 / 3.0), (Rational{333333, 1000000}));
    // Half a millionth below zero rounds away from zero here, whereas scale_round takes halves
    // upwards.
    EXPECT_EQ(seconds_to_rational(-0.0000005), (Rational{-1, 1000000}));
    EXPECT_EQ(seconds_to_rational(std::numeric_limits<double>::infinity()), (Rational{INT64_MAX, 1}));
    EXPECT_EQ(seconds_to_rational(-std::numeric_limits<double>::infinity()), (Rational{0, 1}));
    EXPECT_EQ(seconds_to_rational(std::nan("")), (Rational{0, 1}));
    EXPECT_EQ(seconds_to_rational(1e300), (Rational{INT64_MAX, 1000000}));
}

TEST(Rational, ScaleRoundHalvesUpAndSaturates) {
    EXPECT_EQ(scale_round(1, 2, 1), 1);  // 0.5 up
    EXPECT_EQ(scale_round(-1, 2, 1), 0);  // -0.5 up
    EXPECT_EQ(scale_round(-3, 2, 1), -1);  // -1.5 up
    // 1001 * 48000 / 30000 is 1601.6, which rounds to 1602.
    EXPECT_EQ(scale_round(1001, 30000, 48000), 1602);
    EXPECT_EQ(scale_round(INT64_MAX, 1, INT64_MAX), INT64_MAX);
    EXPECT_EQ(scale_round(INT64_MIN, 1, INT64_MAX), INT64_MIN);
}

TEST(Rational, OrdersByValue) {
    EXPECT_LT((Rational{1, 3}), (Rational{1, 2}));
    EXPECT_EQ((Rational{1, 3}) <=> (Rational{2, 6}), std::strong_ordering::equal);
    EXPECT_EQ((Rational{1, 2}) - (Rational{1, 3}), (Rational{1, 6}));
}

}  // namespace
