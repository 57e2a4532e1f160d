// The point-following check on its own frames and on broken ones.

#include "startup/selftest/following_a_point_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_matchers.hpp"
#include "startup/selftest/checks.hpp"

namespace startup::selftest {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;

TEST(FollowingAPoint, FollowsTheMovingMark) { EXPECT_THAT(check_following_a_point(), Succeeded()); }

// Each row feeds follow_mark centres that break one assumption, so a check that passed whatever it
// was given would be caught here.
TEST(FollowingAPoint, BrokenFramesFailWithTheirText) {
    struct Case {
        const char* what;
        std::vector<MarkCentre> centres;
        std::string failure;
    };
    // The number in At counts steps, not frames. With {20, 20}, {50, 50} the mark is lost between
    // the first two frames, which is At(0); a good {24, 22} in between moves the loss one step on,
    // to At(1).
    const Case cases[] = {
        {"a mark that does not move", {{20, 20}, {20, 20}, {20, 20}}, "the mark was followed to (20.0, 20.0)"},
        {"a first frame without the mark near the start", {{50, 50}, {24, 22}, {28, 24}}, "Flat"},
        {"a mark that jumps out of reach", {{20, 20}, {24, 22}, {50, 50}}, "At(1)"},
        {"a mark lost on the first step", {{20, 20}, {50, 50}, {28, 24}}, "At(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(follow_mark(c.centres), FailsWith(c.failure));
    }
}

}  // namespace
}  // namespace startup::selftest
