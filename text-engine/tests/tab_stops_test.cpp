// Tab stops and the first-fit breaker.
#include <gtest/gtest.h>

#include "break_fixture.hpp"
#include "tab_stops.hpp"

namespace text_engine {
namespace {

using namespace testing;

// The default `TabAlign` starts the text at the stop, as the `box(40)` case below shows: with
// `stop(200)` it ends at 240.
TabStop stop(float position, TabAlign align = {}) { return {position, align, std::nullopt}; }

TEST(TabStops, NextStopTakesExplicitStopsThenDefaultOnes) {
    const TabStopTable none = sorted_tab_stops({}, 48);
    EXPECT_EQ(next_default_stop(none, 10), 48);
    // A position already on a default stop moves on to the next one, so a tab there still has
    // width.
    EXPECT_EQ(next_default_stop(none, 48), 96);
    EXPECT_EQ(next_default_stop(none, 47.995f), 48) << "the 0.01 margin is for explicit stops only";
    const std::vector<TabStop> stops = {stop(80), stop(50.01f), stop(40)};
    const TabStopTable table = sorted_tab_stops(stops, 36);
    EXPECT_EQ(next_explicit_stop(table, 50)->position, 80) << "a stop at exactly x + 0.01 is skipped";
    EXPECT_EQ(next_explicit_stop(table, 0)->position, 40) << "sorted";
    // An explicit stop at the position itself does not count either, and with none further right
    // the result is null, not a default stop.
    EXPECT_EQ(next_explicit_stop(table, 80), nullptr);
    // Default stops are multiples of 36, whatever the explicit ones are: 85 lies between 72 and
    // 108.
    EXPECT_EQ(next_default_stop(table, 85), 108);
    // The last explicit stop is 80, and the first multiple of 36 after it is 108.
    EXPECT_EQ(next_default_stop(table, NAN), 108) << "NaN counts as the last stop";
}

// Where the first line's text ends: a stretchable end glue shows it as its ratio.
float first_line_end(std::vector<BreakItem> items, const std::vector<TabStop>& stops, const TabContext& context = {}) {
    // With a stretch of 1 the ratio equals the space left over: text ending at 250 on a line of
    // 1000 gives 750, and 1000 - 750 is 250 again.
    items.push_back(glue(0, 1, 0));
    items.push_back(forced());
    BreakSetup s(items, 1000);
    const TabStopTable table = sorted_tab_stops(stops, 36);
    const auto lines = break_lines_first_fit(s.items, s.request, tab_callbacks(table, context));
    return 1000 - lines.front().ratio;
}

TEST(FirstFit, PlacesTextAfterTabsByTheirAlignment) {
    const TabAlign right{TabAlignKind::Right, 0}, centre{TabAlignKind::Center, 0};
    // The text starts at 200 - 30 = 170, right of the first box's end at 100.
    EXPECT_FLOAT_EQ(first_line_end({box(100), tab(), box(30)}, {stop(200, right)}), 200);
    // Right alignment would start this text at 50, inside the first box, so it starts at 100 and
    // ends at 250.
    EXPECT_FLOAT_EQ(first_line_end({box(100), tab(), box(150)}, {stop(200, right)}), 250) << "never before the tab";
    // Half of the 40 lies on each side of the stop, from 180 to 220.
    EXPECT_FLOAT_EQ(first_line_end({box(100), tab(), box(40)}, {stop(200, centre)}), 220);
    EXPECT_FLOAT_EQ(first_line_end({box(100), tab(), box(40)}, {stop(200)}), 240);
    EXPECT_FLOAT_EQ(first_line_end({box(10), tab(), box(5)}, {}), 41) << "default stop at 36";
}

TEST(FirstFit, AlignsOnACharacter) {
    // "12.50" after a tab: the full stop sits at the stop.
    const std::string text = "\t12.50";
    // Running widths by byte offset, with one more entry than the text has bytes: 12 stands before
    // the full stop at byte 3 and 27 after the last digit.
    const std::vector<float> advances = {0, 0, 6, 12, 15, 21, 27};
    BreakItem number{1, 6, 27, ItemKind::Box};
    BreakItem t{0, 1, 0, ItemKind::Tab};
    const TabAlign on_point{TabAlignKind::OnChar, U'.'};
    // The text starts at 88, which puts the full stop at 100 and the end at 115.
    EXPECT_FLOAT_EQ(first_line_end({t, number}, {stop(100, on_point)}, {text, advances}), 100 - 12 + 27);
    const TabAlign on_comma{TabAlignKind::OnChar, U','};
    EXPECT_FLOAT_EQ(first_line_end({t, number}, {stop(100, on_comma)}, {text, advances}), 100)
        << "never found: as right";
}

TEST(FirstFit, BreaksGreedily) {
    // There is no break opportunity before the box, so it stays on its line although it is twice
    // the width.
    BreakSetup wide({box(100), finish(), forced()}, 50);
    EXPECT_EQ(break_lines_first_fit(wide.items, wide.request, no_tab_callbacks()).size(), 1u) << "one overfull line";
    // Two words take 30 + 5 + 30 = 65 of the 70; a third would need 100, more than shrinking the
    // glue can save.
    BreakSetup words({box(30), glue(5, 2, 1), box(30), glue(5, 2, 1), box(30), finish(), forced()}, 70);
    const auto lines = break_lines_first_fit(words.items, words.request, no_tab_callbacks());
    ASSERT_EQ(lines.size(), 2u);
    // Penalties with no box and no forced break produce no line at all.
    BreakSetup penalties({penalty(0), penalty(5)}, 50);
    EXPECT_TRUE(break_lines_first_fit(penalties.items, penalties.request, no_tab_callbacks()).empty());
}

TEST(WidthBeforeChar, NeedsCharacterBoundaries) {
    // The accented letter takes bytes 1 and 2, so the full stop is at byte 3 and the text ends at
    // 5. The entry for byte 2 repeats that of byte 1.
    const std::string text = "a\u00E9.b";
    const std::vector<float> advances = {0, 1, 1, 2, 3, 4};
    const TabContext context{text, advances};
    EXPECT_EQ(width_before_char(context, 0, 5, U'.'), 2);
    EXPECT_EQ(width_before_char(context, 2, 5, U'.'), std::nullopt) << "inside \u00E9";
    // The end, 9, lies past the five bytes of text.
    EXPECT_EQ(width_before_char(context, 0, 9, U'.'), std::nullopt);
    // The range is valid but holds only the "b".
    EXPECT_EQ(width_before_char(context, 4, 5, U'.'), std::nullopt);
}

}  // namespace
}  // namespace text_engine
