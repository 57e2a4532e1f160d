/*
 * Checks the text that sums up a composition: its timecode over ordinary and extreme rates and
 * durations, then the full line with size, rate and duration.
 */
#include "editor/views/comp_summary.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::views {
namespace {

// Whole frames are counted at the exact rate, then split by the rate rounded to whole frames: 10 s
// at 30000/1001 is 299.7 frames, so 299, or 9 x 30 + 29. A huge duration stops at the largest
// 64-bit count, whose remainder by 30 is 15.
TEST(CompSummaryTest, DurationTimecodeCountsWholeFramesOfTheExactRate) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        model::Rate rate;
        double duration;
        const char* text;
    };
    const Case cases[] = {
        {"ntsc", {30000, 1001}, 10, "00:00:09:29"},
        {"a hair short of a frame counts it", {30000, 1001}, 1.001, "00:00:01:00"},
        {"no rate", {0, 0}, 10, "00:00:00:00"},
        {"no rate, endless", {0, 0}, kInf, "00:00:00:00"},
        {"hours grow wider", {1, 1}, 4000.0 * 3600, "4000:00:00:00"},
        // Half a frame a second counts half the seconds, against one frame a second.
        {"below one frame a second", {1, 2}, 5, "00:00:02:00"},
        {"negative", {25, 1}, -3, "00:00:00:00"},
        {"nan", {25, 1}, std::nan(""), "00:00:00:00"},
        {"beyond the frame counter", {30, 1}, 1e300, "170803185867681:02:00:15"},
    };
    for (const Case& c : cases) EXPECT_EQ(duration_timecode(c.rate, c.duration), c.text) << c.name;
}

// 30000/1001 is shown rounded to two decimals, as 29.97.
TEST(CompSummaryTest, SummaryNamesSizeRateAndDuration) {
    model::Composition comp = editor::testing::comp(1, 1920, 1080);
    comp.rate = {30000, 1001};
    comp.duration = 10;
    EXPECT_EQ(comp_summary(comp), "1920 x 1080, 29.97 fps, 00:00:09:29");
}

}  // namespace
}  // namespace editor::views
