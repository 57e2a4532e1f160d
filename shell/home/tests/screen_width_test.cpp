#include "shell/home/screen_width.hpp"

#include <gtest/gtest.h>

namespace shell::home {
namespace {

TEST(ScreenWidth, StoresEveryWidthAndRedrawsOnlyPastHalfAPixel) {
    struct Case {
        float before;
        float after;
        bool redraws;
    };
    const Case cases[] = {
        {1000.0f, 1000.4f, false}, {1000.0f, 1000.6f, true}, {1000.0f, 999.4f, true},
        {1000.0f, 1000.0f, false}, {0.0f, 800.0f, true},
    };
    for (const Case& c : cases) {
        float stored = c.before;
        EXPECT_EQ(store_width(stored, c.after), c.redraws) << c.before << " to " << c.after;
        EXPECT_EQ(stored, c.after);
    }
}

// Small steps that each stay under half a pixel are measured from the last stored width.
TEST(ScreenWidth, SmallStepsDoNotAddUp) {
    float stored = 1000.0f;
    EXPECT_FALSE(store_width(stored, 1000.4f));
    EXPECT_FALSE(store_width(stored, 1000.8f));
    EXPECT_FALSE(store_width(stored, 1001.2f));
}

}  // namespace
}  // namespace shell::home
