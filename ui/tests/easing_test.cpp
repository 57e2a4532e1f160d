/*
 * Checks the enter easing as a plain function from progress to eased value: its ends, its input
 * outside 0 to 1, one point worked out by hand and its steady rise.
 */
#include "ui/easing.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(EnterEasing, StartsAtZeroEndsAtOneAndClampsOutside) {
    EXPECT_NEAR(ui::enter_easing(0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(ui::enter_easing(1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(ui::enter_easing(-3.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(ui::enter_easing(7.0f), 1.0f, 1e-5f);
    // NaN compares false with everything, so it needs an outcome of its own: the start value.
    EXPECT_NEAR(ui::enter_easing(std::numeric_limits<float>::quiet_NaN()), 0.0f, 1e-5f);
}

TEST(EnterEasing, FollowsTheCurveAndRisesSteadily) {
    // At t = 0.5: X = 3·0.25·0.5·0.2 + 0.125 = 0.2, Y = 3·0.5·0.25 + 0.125 = 0.5.
    EXPECT_NEAR(ui::enter_easing(0.2f), 0.5f, 1e-4f);
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        const float value = ui::enter_easing(static_cast<float>(i) / 100.0f);
        // Equal neighbours pass; only a fall between two hundredths fails.
        EXPECT_GE(value, previous) << i;
        previous = value;
    }
    EXPECT_GT(ui::enter_easing(0.1f), 0.1f);  // ahead of linear early on
}

}  // namespace
