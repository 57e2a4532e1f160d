#include "shell/home/view/start_layout.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace shell::home::view {
namespace {

TEST(StartLayout, ContentWidthAndColumns) {
    struct Case {
        float measured;
        float content;
        std::size_t grid, new_row, samples;
    };
    const Case cases[] = {
        {300, 240, 2, 2, 2},  // the room is kept at 320 at least
        {2000, 1000, 4, 5, 3},  // and at 1080 at most
        {1200, 872, 4, 5, 3},  // the first frame's width
        {848, 520, 3, 4, 2},  // exactly 520
        {847, 519, 2, 2, 2},   {1088, 760, 4, 5, 3},  // exactly 760
        {1087, 759, 3, 4, 2},  {std::numeric_limits<float>::quiet_NaN(), 240, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measured);
        const float w = content_width(c.measured);
        EXPECT_FLOAT_EQ(w, c.content);
        EXPECT_EQ(grid_columns(w), c.grid);
        EXPECT_EQ(new_row_columns(w), c.new_row);
        EXPECT_EQ(sample_columns(w), c.samples);
    }
}

}  // namespace
}  // namespace shell::home::view
