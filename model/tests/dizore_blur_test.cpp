/*
 * Checks the moments at which shutter_times samples a frame, mainly for settings at or beyond
 * their limits. Each case gives the settings, a frame rate, and the expected count, first and last
 * time for a frame at t = 1.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/dizore_blur.hpp"

namespace {

using model::DizoreBlur;
using model::shutter_times;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ShutterTimes, EdgesOfTheSettings) {
    struct Case {
        const char* name;
        DizoreBlur blur;
        double fps;
        std::size_t count;
        double first, last;  // for the frame at t = 1
    };
    // Settings are angle, phase and sample count; 360 degrees is one frame. Samples sit mid-slice:
    // angle 360 with 2 samples gives 0.25 and 0.75 of a frame, so 1.25 and 1.75 at 1 fps. Phase
    // 720 adds two frames: 3.25 and 3.75. A single draw falls exactly on t, ignoring the phase.
    const Case cases[] = {
        {"default settings at 30 fps",
         {180, -90, 16},
         30,
         16,
         1 + (0.5 * 0.5 / 16 - 0.25) / 30,
         1 + (15.5 * 0.5 / 16 - 0.25) / 30},
        {"phase NaN counts as 0", {360, kNan, 2}, 1, 2, 1.25, 1.75},
        {"phase +inf counts as 0", {360, kInf, 2}, 1, 2, 1.25, 1.75},
        {"phase -inf counts as 0", {360, -kInf, 2}, 1, 2, 1.25, 1.75},
        {"phase 1000 held at 720", {360, 1000, 2}, 1, 2, 3.25, 3.75},
        {"phase -1000 held at -720", {360, -1000, 2}, 1, 2, -0.75, -0.25},
        {"angle 0 draws once", {0, 0, 16}, 1, 1, 1, 1},
        {"negative angle draws once", {-90, 0, 16}, 1, 1, 1, 1},
        {"angle NaN draws once", {kNan, 0, 16}, 1, 1, 1, 1},
        {"angle 1000 used as 720", {1000, 0, 2}, 1, 2, 1.5, 2.5},
        {"angle +inf used as 720", {kInf, 0, 2}, 1, 2, 1.5, 2.5},
        {"0 samples are 2", {360, 0, 0}, 1, 2, 1.25, 1.75},
        {"1 sample is 2", {360, 0, 1}, 1, 2, 1.25, 1.75},
        {"65 samples are 64", {360, 0, 65}, 1, 64, 1 + 0.5 / 64, 1 + 63.5 / 64},
        {"frame rate 0 draws once", {180, -90, 16}, 0, 1, 1, 1},
        {"frame rate NaN draws once", {180, -90, 16}, kNan, 1, 1, 1},
        {"frame rate +inf draws once", {180, -90, 16}, kInf, 1, 1, 1},
        {"negative frame rate draws once", {180, -90, 16}, -30, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const std::vector<double> times = shutter_times(c.blur, c.fps, 1);
        // Stops before front() and back(), which must not be called on an empty list.
        ASSERT_EQ(times.size(), c.count) << c.name;
        EXPECT_DOUBLE_EQ(times.front(), c.first) << c.name;
        EXPECT_DOUBLE_EQ(times.back(), c.last) << c.name;
    }
}

}  // namespace
