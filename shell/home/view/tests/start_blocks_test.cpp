/*
 * Checks where `fitted_bounds` puts a picture in a box, for both ways of fitting.
 */
#include "shell/home/view/start_blocks.hpp"

#include <gtest/gtest.h>

namespace shell::home {
namespace {

TEST(StartBlocks, PicturesFitCentredInTheirBox) {
    struct Case {
        const char* what;
        gui::Size picture;
        gui::Bounds box;
        PictureFit fit;
        gui::Bounds at;
    };
    // Cover takes the larger of the two ratios and Contain the smaller. For 100 by 200 in 160 by
    // 100 these are 1.6 and 0.5: covering gives 160 by 320 at y = (100 - 320) / 2 = -110, and
    // fitting gives 50 by 100 at x = 10 + (160 - 50) / 2 = 65.
    const Case cases[] = {
        {"wide picture covers a 16:10 box",
         {200, 100},
         {{0, 0}, {160, 100}},
         PictureFit::Cover,
         {{-20, 0}, {200, 100}}},
        {"tall picture covers it", {100, 200}, {{0, 0}, {160, 100}}, PictureFit::Cover, {{0, -110}, {160, 320}}},
        {"tall picture fits inside", {100, 200}, {{10, 20}, {160, 100}}, PictureFit::Contain, {{65, 20}, {50, 100}}},
        {"a picture of the box's shape fills it",
         {32, 20},
         {{5, 5}, {160, 100}},
         PictureFit::Contain,
         {{5, 5}, {160, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const gui::Bounds at = fitted_bounds(c.picture, c.box, c.fit);
        EXPECT_FLOAT_EQ(at.origin.x, c.at.origin.x);
        EXPECT_FLOAT_EQ(at.origin.y, c.at.origin.y);
        EXPECT_FLOAT_EQ(at.size.width, c.at.size.width);
        EXPECT_FLOAT_EQ(at.size.height, c.at.size.height);
    }
}

}  // namespace
}  // namespace shell::home
