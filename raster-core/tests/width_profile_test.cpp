#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "width_profile.hpp"

namespace {

using raster_core::WidthFactors;

TEST(WidthFactors, InterpolatesBetweenSortedPoints) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Unsorted, with a step at 0.5, a point that is not a number, and a factor below 0.
    const WidthFactors w({{{1, 2}, {0.5, 3}, {0, 1}, {0.5, 1}, {nan, 9}, {0.75, -1}}});
    struct Case {
        double u, want;
    };
    for (const Case c :
         {Case{-1, 1}, {0, 1}, {0.25, 2}, {0.5, 3}, {0.5625, 0.5}, {0.75, 0}, {0.875, 0.5}, {1, 2}, {5, 2}}) {
        EXPECT_NEAR(w.at(c.u), c.want, 1e-12) << "u = " << c.u;
    }
}

TEST(WidthFactors, EmptyAndSinglePointProfiles) {
    EXPECT_EQ(WidthFactors({}).at(0.3), 1);
    const WidthFactors one({{{0.5, 4}}});
    for (const double u : {0.0, 0.5, 1.0}) EXPECT_EQ(one.at(u), 4);
}

}  // namespace
