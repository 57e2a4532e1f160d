// The optimal line breaker: its passes, demerit constants, hyphen limits and ties.
#include <gtest/gtest.h>

#include "break_fixture.hpp"
#include "optimal_breaking.hpp"

namespace text_engine {
namespace {

using namespace testing;

TEST(OptimalBreaking, AnEmptyListHasNoLines) {
    BreakSetup s({}, 100);
    EXPECT_TRUE(break_lines(s.request).empty());
    EXPECT_TRUE(break_pass(s.request, 0)->breaks.empty());
}

TEST(OptimalBreaking, AWordWiderThanTheLineComesOutOfTheEmergencyPass) {
    BreakSetup s({box(100), finish(), forced()}, 50);
    EXPECT_FALSE(break_pass(s.request, 0));
    EXPECT_FALSE(break_pass(s.request, 1));
    ASSERT_TRUE(break_pass(s.request, 2));
    EXPECT_FLOAT_EQ(break_pass(s.request, 2)->total, (100 - 50) * 10000.0f + 1e9f);
    EXPECT_EQ(break_lines(s.request).size(), 1u);
}

TEST(OptimalBreaking, DemeritConstants) {
    const struct {
        const char* label;
        std::vector<BreakItem> items;
        float width;
        std::size_t pass;
        float total;
    } cases[] = {
        {"exact width: 10 squared", {box(50), forced()}, 50.0005f, 0, 100},
        // r = 10000 is class 3, two classes from the start's: 100 more.
        {"short without glue: 10010 squared, emergency only", {box(10), forced()}, 50, 2, 100200096.0f + 100},
        {"penalty squared", {box(50), penalty(30), box(50), finish(), forced()}, 50, 0, 100 + 900 + 100},
        {"negative penalty", {box(50), penalty(-30), box(50), finish(), forced()}, 50, 0, 100 - 900 + 100},
        // r = 1.5 (class 3) after the start (class 1), then class 1 again: two fitness jumps.
        {"fitness jumps",
         {box(4), glue(1, 2, 0), box(2), glue(1, 2, 0), box(8), finish(), forced()},
         10,
         2,
         347.5f * 347.5f + 100 + 100 + 100},
    };
    for (const auto& c : cases) {
        BreakSetup s(c.items, c.width);
        if (c.pass > 0) {
            EXPECT_FALSE(break_pass(s.request, c.pass - 1)) << c.label;
        }
        const auto result = break_pass(s.request, c.pass);
        ASSERT_TRUE(result) << c.label;
        EXPECT_FLOAT_EQ(result->total, c.total) << c.label;
    }
}

// Four words that each fill a line only with a 0.5-wide hyphen.
std::vector<BreakItem> hyphenated_words() {
    const BreakItem hyphen = penalty(0, 0.5f, true);
    return {box(9.5f), hyphen, box(9.5f), hyphen, box(9.5f), hyphen, box(9.5f), finish(), forced()};
}

TEST(OptimalBreaking, ConsecutiveHyphensCost3000Each) {
    BreakSetup s(hyphenated_words(), 10);
    s.request.hyphen_limit = 0;
    EXPECT_FALSE(break_pass(s.request, 0)) << "pass 1 takes no hyphenation breaks";
    const auto result = break_pass(s.request, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->breaks.size(), 4u);
    EXPECT_FLOAT_EQ(result->total, 4 * 100 + 2 * 3000);
}

TEST(OptimalBreaking, HyphenLimitBoundsConsecutiveHyphenatedLines) {
    for (const std::uint8_t limit : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{3}}) {
        BreakSetup s(hyphenated_words(), 10);
        s.request.hyphen_limit = limit;
        EXPECT_EQ(break_pass(s.request, 1).has_value(), limit != 2) << int{limit};
        EXPECT_TRUE(break_pass(s.request, 2)) << "the emergency pass ignores the limit";
    }
    // A line ending at an existing hyphen (a flagged break of width 0) starts the count again.
    const BreakItem hyphen = penalty(0, 0.5f, true), existing = penalty(0, 0, true);
    BreakSetup reset(
        {box(9.5f), hyphen, box(10), existing, box(9.5f), hyphen, box(9.5f), hyphen, box(9.5f), finish(), forced()},
        10);
    reset.request.hyphen_limit = 2;
    EXPECT_TRUE(break_pass(reset.request, 1));
}

TEST(OptimalBreaking, TolerancesBoundTheBadnessOfLines) {
    // The only way to break stretches the first line by r = 2: badness 800, above both
    // tolerances, so only the emergency pass takes it.
    BreakSetup s({box(30), glue(10, 5, 0), box(30), glue(10, 5, 0), box(50), finish(), forced()}, 80);
    EXPECT_FALSE(break_pass(s.request, 0));
    EXPECT_FALSE(break_pass(s.request, 1));
    const auto result = break_pass(s.request, 2);
    ASSERT_TRUE(result);
    EXPECT_FLOAT_EQ(result->breaks.front().ratio, 2);
    // r = 1 has badness 100: within the first pass's tolerance.
    BreakSetup fits({box(30), glue(10, 10, 0), box(30), glue(10, 5, 0), box(50), finish(), forced()}, 80);
    EXPECT_TRUE(break_pass(fits.request, 0));
}

TEST(OptimalBreaking, EqualTotalsKeepTheEarlierBreak) {
    // Ending the first line at either penalty costs the same; the first one found wins.
    BreakSetup s({box(10), penalty(0), box(0), penalty(0), box(5), finish(), forced()}, 10);
    const auto lines = break_lines(s.request);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(break_pass(s.request, 0)->total, 200);
    EXPECT_EQ(break_pass(s.request, 0)->breaks.front().item, 1u);
}

TEST(OptimalBreaking, KeepsBreakingWhenTheActiveListIsCut) {
    // A first line narrower than any word sends a long paragraph to the emergency pass, where
    // no break is ever given up and the active list is cut again and again.
    std::vector<BreakItem> items;
    for (int i = 0; i < 2000; ++i) {
        if (i > 0) items.push_back(glue(2, 1, 1));
        items.push_back(box(10));
    }
    items.push_back(finish());
    items.push_back(forced());
    BreakSetup s(items, 100);
    s.request.first_line_indent = 95;
    EXPECT_FALSE(break_pass(s.request, 1));
    const auto result = break_pass(s.request, 2);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->breaks.front().item, 1u) << "one word on the first line";
    std::size_t previous = result->breaks.front().item;
    for (std::size_t i = 1; i < result->breaks.size(); ++i) {
        EXPECT_LE(result->breaks[i].item - previous, 2 * 9u) << "line " << i << " holds at most nine words";
        previous = result->breaks[i].item;
    }
    EXPECT_GE(result->breaks.size(), 1 + 1999 / 9) << "eight or nine words to every other line";
    EXPECT_LE(result->breaks.size(), 2 + 1999 / 8);
}

TEST(OptimalBreaking, TheLastLineStretchesFreely) {
    BreakSetup s({box(10), glue(5, 2, 1), box(10), finish(), forced()}, 100);
    const auto lines = break_lines(s.request);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].ratio, 0);
    EXPECT_TRUE(lines[0].forced);
}

}  // namespace
}  // namespace text_engine
