#include "color-core/srgb_span.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "color-core/srgb.hpp"

namespace {

using namespace color_core;

// Values across both pieces of the curve and above 1, up to where decoding passes the
// brightest half float, densest near the bend.
std::vector<float> sweep() {
    std::vector<float> v;
    for (float x = 1e-6f; x < 100.0f; x *= 1.0003f) v.push_back(x);
    for (int i = 0; i <= 4096; ++i) v.push_back(float(i) / 4096);
    return v;
}

// Within about eight units in the last place; near the bend encoding subtracts nearly equal
// numbers, so an absolute floor far below an 8-bit level.
void expect_close(float got, float want, float x, const char* what) {
    if (got == want) return;
    EXPECT_NEAR(got, want, std::fmax(std::fabs(want) * 1e-6f, 5e-8f)) << what << " of " << x;
}

void expect_curves_match(const std::vector<float>& in) {
    std::vector<float> decoded = in, encoded = in;
    srgb_decode_span(decoded);
    srgb_encode_span(encoded);
    for (std::size_t i = 0; i < in.size(); ++i) {
        expect_close(decoded[i], srgb_decode(in[i]), in[i], "decode");
        expect_close(encoded[i], srgb_encode(in[i]), in[i], "encode");
    }
}

TEST(SrgbSpan, MatchesTheScalarCurves) { expect_curves_match(sweep()); }

TEST(SrgbSpan, KeepsTheScalarCurvesOutsideTheirRange) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    expect_curves_match({0.0f, -0.0f, -0.5f, -kInf, kInf, 0.04045f, 0.0031308f, 3e38f, 1e6f});
    std::vector<float> nan{std::nanf("")};
    srgb_decode_span(nan);
    EXPECT_TRUE(std::isnan(nan[0]));
    srgb_encode_span(nan);
    EXPECT_TRUE(std::isnan(nan[0]));
}

// The few values after the last whole four come out as they would inside it.
TEST(SrgbSpan, GivesTheSameValueAnywhereInTheRun) {
    for (const auto curve : {srgb_decode_span, srgb_encode_span}) {
        for (const float x : {0.002f, 0.37f, 7.5f}) {
            std::vector<float> alone{x};
            curve(alone);
            for (std::size_t n = 1; n <= 9; ++n) {
                std::vector<float> run(n, x);
                curve(run);
                for (float v : run) EXPECT_EQ(v, alone[0]) << "run of " << n << " of " << x;
            }
        }
    }
}

}  // namespace
