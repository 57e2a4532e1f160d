#include <map>

#include <gtest/gtest.h>

#include "platform/scratch_space.hpp"

namespace {

using platform::ScratchSpace;
using Ranges = std::map<std::uint64_t, std::uint64_t>;

// Ranges of 10, 20, 30, 40 and 50 bytes at 0, 10, 30, 60 and 100; the file ends at 150.
ScratchSpace five_ranges() {
    ScratchSpace s;
    for (std::uint64_t n : {10, 20, 30, 40, 50}) s.claim(n);
    return s;
}

TEST(ScratchSpace, ClaimsTheSmallestFreeRangeThatFits) {
    ScratchSpace s = five_ranges();
    s.release(10, 20);
    s.release(60, 40);
    EXPECT_EQ(s.claim(15), 10u);  // the 20-byte range, not the 40-byte one
    EXPECT_EQ(s.free_ranges(), (Ranges{{25, 5}, {60, 40}}));
    EXPECT_EQ(s.claim(40), 60u);
    EXPECT_EQ(s.claim(41), 150u);  // nothing fits: at the end
    EXPECT_EQ(s.end(), 191u);
}

TEST(ScratchSpace, EqualLengthsGoToTheLowestOffset) {
    ScratchSpace s;
    for (int i = 0; i < 5; ++i) s.claim(10);
    s.release(30, 10);
    s.release(10, 10);
    EXPECT_EQ(s.claim(10), 10u);
}

TEST(ScratchSpace, FreeingBetweenTwoFreeRangesMergesAllThree) {
    ScratchSpace s = five_ranges();
    s.release(10, 20);
    s.release(60, 40);
    EXPECT_FALSE(s.release(30, 30));
    EXPECT_EQ(s.free_ranges(), (Ranges{{10, 90}}));
    EXPECT_EQ(s.claim(90), 10u);  // the merged range is also known by its size
}

TEST(ScratchSpace, FreeingTheTailShrinksTheFile) {
    ScratchSpace s = five_ranges();
    s.release(30, 30);
    EXPECT_TRUE(s.release(100, 50));
    EXPECT_EQ(s.end(), 100u);
    EXPECT_TRUE(s.release(60, 40));  // merges with the free range before it
    EXPECT_EQ(s.end(), 30u);
    EXPECT_TRUE(s.free_ranges().empty());
}

}  // namespace
