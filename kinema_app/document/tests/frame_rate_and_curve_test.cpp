/*
 * Checks two small pure functions: the text shown for a frame rate given as a fraction, and the
 * five points of a tone curve made from five offsets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/frame_rate_text.hpp"
#include "document/tone_curve.hpp"

namespace document {
namespace {

TEST(FrameRateText, WholeRatesAreWholeAndOthersHaveAtMostThreeDecimals) {
    struct Case {
        std::uint32_t numerator, denominator;
        const char* text;
    };
    // Zeros at the end are dropped: 30000/1001 is 29.97003, so "29.970" becomes "29.97". A
    // denominator of 0 gives "0".
    const Case cases[] = {
        {30, 1, "30"},          {30000, 1001, "29.97"}, {24000, 1001, "23.976"},
        {25, 2, "12.5"},        {60000, 1001, "59.94"}, {30, 0, "0"},
        {0, 1, "0"},            {4294967295u, 1, "4294967295"},
        {299999, 10000, "30"},  // 29.9999 shows three decimals that round to a whole "30.000"
        {1, 3, "0.333"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_frame_rate(c.numerator, c.denominator), c.text) << c.numerator << "/" << c.denominator;
    }
}

TEST(ToneCurve, OffsetsMoveThePointsOffTheIdentityWithinTheUnitSquare) {
    using Points = std::array<std::pair<double, double>, 5>;
    EXPECT_EQ(tone_curve_points({0, 0, 0, 0, 0}), (Points{{{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1, 1}}}));
    // An offset counts for at most 0.5 either way: 0.25 + 0.9 gives 0.75, and 1 − 1 gives 0.5. The
    // first point would land at −0.5 and is held at 0.
    const Points moved = tone_curve_points({-0.9, 0.9, 0.2, -0.2, -1});
    const double ys[] = {0, 0.75, 0.7, 0.55, 0.5};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(moved[i].first, double(i) / 4);
        EXPECT_DOUBLE_EQ(moved[i].second, ys[i]);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(tone_curve_points({nan, 0, 0, 0, 0})[0].second, 0.0);
}

}  // namespace
}  // namespace document
