/*
 * Checks clamping to the range 0 to 1 inside, at and beyond both ends, including infinities and
 * NaN.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/clamp.hpp"

namespace {

TEST(Clamp01, HoldsFractionsAndSendsNanToZero) {
    const struct {
        float in, out;
    } cases[] = {{NAN, 0}, {-INFINITY, 0}, {-0.5f, 0}, {0.25f, 0.25f}, {1, 1}, {7, 1}, {INFINITY, 1}};
    for (const auto& c : cases) EXPECT_EQ(platform::clamp01(c.in), c.out) << c.in;
}

}  // namespace
