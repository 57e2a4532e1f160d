// Assembling lines: spacing, visual order, letter spacing, tabs, alignment, carets,
// decorations and hyphens.
#include <gtest/gtest.h>

#include "itemization.hpp"
#include "layout_fixture.hpp"
#include "line_assembly.hpp"

namespace text_engine {
namespace {

using namespace testing;

// For each level from the highest down, every stretch of runs at that level or above is reversed.
// With {0, 1, 1, 2, 0}, level 2 turns run 3 alone, which changes nothing, then level 1 turns runs
// 1 to 3 into 3, 2, 1.
TEST(VisualRunOrder, ReversesRunsFromTheHighestLevelDown) {
    EXPECT_EQ(visual_run_order({0, 1, 1, 2, 0}), (std::vector<std::size_t>{0, 3, 2, 1, 4}));
    EXPECT_EQ(visual_run_order({0, 0}), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(visual_run_order({1, 1, 1}), (std::vector<std::size_t>{2, 1, 0}));
}

// One line of `p` assembled into a slot [0, width) at baseline 20.
struct OneLine {
    OneLine(TextParagraph paragraph, const LineRange& range, float width)
        : p(std::move(paragraph)), shaped(shape_paragraph(p, system_fonts())),
          tabs(sorted_tab_stops(p.tab_stops, p.tab_interval)) {
        // `lines` is built from the members, so they must be complete by now. The slot starts at
        // 0, which makes the x positions in the tests distances from the slot's left edge.
        const ParagraphLines lines{shaped, p, 0, {}, tabs, std::nullopt, 14, 1};
        line = assemble_line(lines, 0, range, {LineSlot{true, 0, 0, width, 20}, std::nullopt, 10, 3});
    }
    // The order of these members matters: they are initialised as declared, and both `shaped` and
    // `tabs` are computed from `p`.
    TextParagraph p;
    ShapedParagraph shaped;
    TabStopTable tabs;
    LaidOutLine line;
};

// Holds for "a b" only, where the space is the second glyph of the first run.
float space_advance(const LaidOutLine& line) { return line.runs[0].glyphs[1].advance; }

TEST(AssembleLine, WordSpacingFollowsTheRatioOfJustifiedLines) {
    TextParagraph p = paragraph_of("a b");
    // The shaped paragraph gives the space before any justification, so it serves as the measure
    // for the assembled lines. The fourth value of each range is the ratio: 1 stretches the space
    // to 1.33 times its width, -1 shrinks it to 0.8, and a left-aligned line ignores it.
    const float natural = OneLine(p, {0, 3, 3, 0, false, true}, 500).shaped.runs[0].glyphs[1].advance;
    p.align = ParagraphAlign::JustifyAll;
    EXPECT_FLOAT_EQ(space_advance(OneLine(p, {0, 3, 3, 1, false, false}, 500).line), natural * 1.33f);
    EXPECT_FLOAT_EQ(space_advance(OneLine(p, {0, 3, 3, -1, false, false}, 500).line), natural * 0.8f);
    p.align = ParagraphAlign::Left;
    EXPECT_FLOAT_EQ(space_advance(OneLine(p, {0, 3, 3, 1, false, false}, 500).line), natural);
}

TEST(AssembleLine, SpreadsLetterSpacingOverClusterGaps) {
    TextParagraph p;
    for (int i = 0; i < 6; ++i) append_styled_text(p.text, p.spans, "x", box_span(static_cast<float>(10 + i), 10));
    // Size 20 with a maximum of 0.1 allows 2 per gap. The line is 10 short over five gaps, which
    // is exactly 2, so the limit is reached but does not cut the spacing.
    for (StyleSpan& s : p.spans) s.size = 20;
    p.align = ParagraphAlign::JustifyAll;
    p.letter_spacing_max = 0.1f;
    const OneLine one(p, {0, 6, 6, 0, false, false}, 75 + 10);  // natural width 75, 10 short
    std::vector<PositionedGlyph> glyphs;
    for (const LineRun& run : one.line.runs) glyphs.insert(glyphs.end(), run.glyphs.begin(), run.glyphs.end());
    ASSERT_EQ(glyphs.size(), 6u);
    float natural_x = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Each glyph has moved by 2 for every gap before it. The last starts at 60 + 10 = 70 and
        // with its advance of 15 ends at 85, the slot's right edge.
        EXPECT_FLOAT_EQ(glyphs[i].x, natural_x + 2.0f * static_cast<float>(i));
        natural_x += static_cast<float>(10 + i);
    }
    EXPECT_FLOAT_EQ(glyphs.back().advance, 15) << "the last cluster keeps its own advance";
}

TEST(AssembleLine, AlignsLinesAndMayOverhangWhenCentred) {
    TextParagraph p = paragraph_of("x", box_span(120));
    p.align = ParagraphAlign::Center;
    // (100 - 120) / 2 = -10: a box too wide for the slot sticks out equally on both sides.
    EXPECT_FLOAT_EQ(OneLine(p, {0, 1, 1, 0, false, true}, 100).line.runs[0].glyphs[0].x, -10);
    p.align = ParagraphAlign::Right;
    p.indent_right = 5;
    // The right indent is taken off first: 200 - 5 - 120 = 75.
    EXPECT_FLOAT_EQ(OneLine(p, {0, 1, 1, 0, false, true}, 200).line.runs[0].glyphs[0].x, 75);
}

TEST(AssembleLine, EmptyLinesKeepACaretAtTheAlignment) {
    TextParagraph p = paragraph_of("");
    p.align = ParagraphAlign::Right;
    p.indent_left = 5;
    TextParagraph empty_run_less = p;
    empty_run_less.spans.front().family = "DejaVu Sans";
    const OneLine one(p, {0, 0, 0, 0, false, true}, 100);
    ASSERT_EQ(one.line.carets.size(), 1u);
    EXPECT_FLOAT_EQ(one.line.carets[0].x0, 5 + 95) << "slot left + indent + available width";
}

TEST(AssembleLine, ResolvesTabsAgainstTheirStops) {
    // The box puts the pen at 50 before the tab, and the tab is found by its cluster, byte 1. The
    // -1 returned when it is missing matches no expected advance, so that case fails too.
    const auto tab_advance = [](std::vector<TabStop> stops, float after_width) {
        TextParagraph p;
        append_styled_text(p.text, p.spans, "x", box_span(50));
        append_styled_text(p.text, p.spans, "\t", dejavu());
        append_styled_text(p.text, p.spans, "y", box_span(after_width));
        p.tab_stops = std::move(stops);
        const OneLine one(p, {0, 3, 3, 0, false, true}, 1000);
        for (const LineRun& run : one.line.runs) {
            for (const PositionedGlyph& g : run.glyphs) {
                if (g.cluster == 1) return g.advance;
            }
        }
        return -1.0f;
    };
    // The stop at 40 is already behind the pen, so the tab goes to 100 and is 50 wide. With no
    // later stop, the multiples of 36 apply, and 72 is the first beyond 50. Before a right stop
    // the tab leaves room for the text after it: 100 - 30 - 50 = 20.
    EXPECT_FLOAT_EQ(tab_advance({{40, {}, std::nullopt}, {100, {}, std::nullopt}}, 10), 50);
    EXPECT_FLOAT_EQ(tab_advance({{40, {}, std::nullopt}}, 10), 72 - 50) << "the default interval 36";
    EXPECT_FLOAT_EQ(tab_advance({{100, {TabAlignKind::Right, 0}, std::nullopt}}, 30), 20) << "ends the tab at 70";
}

TEST(AssembleLine, FillsLeadersAcrossTheTab) {
    TextParagraph p = paragraph_of("a\tb");
    p.tab_stops = {{200, {}, U'.'}};
    const OneLine one(p, {0, 3, 3, 0, false, true}, 1000);
    ASSERT_EQ(one.line.runs.size(), 2u) << "the leader run comes last";
    const LineRun& leaders = one.line.runs.back();
    ASSERT_GT(leaders.glyphs.size(), 10u);
    const float a = leaders.glyphs[0].advance;
    // The dots keep half a dot's width free at both ends, so they touch neither the "a" nor the
    // text at the stop. The 0.01 allows for float rounding.
    EXPECT_GE(leaders.glyphs.front().x, one.line.runs[0].glyphs[0].advance + a / 2 - 0.01f);
    EXPECT_LE(leaders.glyphs.back().x + a, 200 - a / 2 + 0.01f);
    EXPECT_EQ(leaders.glyphs[0].y, 20) << "on the baseline";
}

TEST(AssembleLine, ShowsBidiRunsInVisualOrder) {
    // Clusters are byte offsets. Four bytes come before the Hebrew and each letter takes two, so
    // the third letter starts at 8.
    const OneLine ltr(paragraph_of("abc \u05D0\u05D1\u05D2 def"), {0, 14, 14, 0, false, true}, 500);
    ASSERT_EQ(ltr.line.runs.size(), 4u);
    const LineRun& hebrew = ltr.line.runs[1];
    EXPECT_TRUE(hebrew.rtl);
    EXPECT_EQ(hebrew.glyphs.front().cluster, 8u) << "the last letter is leftmost";
    EXPECT_GT(hebrew.glyphs.front().x, ltr.line.runs[0].glyphs.back().x);

    TextParagraph rtl_text = paragraph_of("\u05E9\u05DC\u05D5\u05DD 123");
    // Four letters of two bytes and a space put the first digit at 9. The digits still read left
    // to right, so their run is not rtl although the line is.
    const OneLine rtl(rtl_text, {0, 12, 12, 0, false, true}, 500);
    ASSERT_EQ(rtl.line.runs.size(), 2u);
    EXPECT_EQ(rtl.line.runs[0].glyphs.front().cluster, 9u) << "the number comes first from the left";
    EXPECT_FALSE(rtl.line.runs[0].rtl);
    EXPECT_TRUE(rtl.line.rtl);
}

TEST(AssembleLine, PutsTheHyphenOfARightToLeftRunAtItsVisualStart) {
    TextParagraph p = paragraph_of("\u05D0\u05D1\u05D2\u05D3");
    p.direction = 2;
    // The range ends at byte 4, after two of the four letters. The third glyph is the hyphen,
    // which takes the end of the range as its cluster.
    const OneLine one(p, {0, 4, 8, 0, true, false}, 500);
    const auto& glyphs = one.line.runs[0].glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs.front().cluster, 4u) << "the hyphen, first from the left";
    EXPECT_LT(glyphs.front().x, glyphs[1].x);
}

TEST(AssembleLine, SplitsLigatureCaretsByGrapheme) {
    TextParagraph p = paragraph_of("fi", span_of("DejaVu Serif"));
    const OneLine one(p, {0, 2, 2, 0, false, true}, 500);
    // This makes sure that the font did join the letters; with two glyphs, the halves checked
    // below would mean nothing.
    ASSERT_EQ(one.line.runs[0].glyphs.size(), 1u);
    ASSERT_EQ(one.line.carets.size(), 2u);
    const float w = one.line.runs[0].glyphs[0].advance;
    EXPECT_FLOAT_EQ(one.line.carets[0].x1 - one.line.carets[0].x0, w / 2);
    EXPECT_EQ(one.line.carets[1].start, 1u);

    TextParagraph arabic = paragraph_of("\u0644\u0627");  // lam alef: one ligature, right to left
    const OneLine rtl(arabic, {0, 4, 4, 0, false, true}, 500);
    ASSERT_EQ(rtl.line.carets.size(), 2u);
    // Carets of a right-to-left run are appended from left to right, so the second letter comes
    // first and the one at byte 0 last.
    EXPECT_EQ(rtl.line.carets[1].start, 0u) << "appended in reverse";
    EXPECT_GT(rtl.line.carets[1].x0, rtl.line.carets[0].x0) << "the first grapheme's stop is the right one";
}

TEST(AssembleLine, PlacesUnderlineAndStrikeThroughByTheFontsMetrics) {
    StyleSpan span = dejavu(20);
    span.underline = true;
    span.strikethrough = true;
    span.decoration_tag = 7;
    const OneLine one(paragraph_of("ab", span), {0, 2, 2, 0, false, true}, 500);
    ASSERT_EQ(one.line.decorations.size(), 2u);
    const FaceInstance& face = *one.line.runs[0].instance;
    // Font metrics are in units of the em; k scales them to size 20.
    const float k = 20 / face.units_per_em;
    const Decoration& under = one.line.decorations[0];
    EXPECT_FLOAT_EQ(under.thickness, k * face.underline_thickness);
    // y grows downwards while the font measures upwards, so subtracting a negative underline
    // position moves the line below the baseline at 20.
    EXPECT_FLOAT_EQ(under.y, 20 + under.thickness / 2 - k * face.underline_position);
    EXPECT_EQ(under.decoration_tag, 7u);
    EXPECT_EQ(one.line.decorations[1].kind, DecorationKind::Strikethrough);
    EXPECT_LT(one.line.decorations[1].y, 20) << "above the baseline";
    // `advances` holds running totals by text position: entry 2 is the width of both letters, and
    // the underline has to cover all of it.
    EXPECT_FLOAT_EQ(under.x1 - under.x0, one.shaped.advances[2]);
}

}  // namespace
}  // namespace text_engine
