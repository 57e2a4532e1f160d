// layout_runs: clamping, columns, the start cursor, keep-with-next, vertical alignment,
// frame extents.
#include <gtest/gtest.h>

#include <cmath>

#include "layout_fixture.hpp"
#include "run_driver.hpp"

namespace text_engine {
namespace {

using namespace testing;

// The result is empty when nothing had to change, so a caller goes on using its own paragraph;
// otherwise it is a corrected copy. Finite numbers out of range move to the nearest limit, while
// NaN and infinity are replaced by a default.
TEST(SanitizeParagraph, ClampsNumbersAndReplacesNonFiniteOnes) {
    EXPECT_FALSE(sanitized_paragraph(paragraph_of("in range"))) << "left uncopied";
    TextParagraph p = paragraph_of("x");
    p.line_height = NAN;
    p.indent_left = INFINITY;
    p.tab_interval = 0;
    p.word_spacing_max = 1000;
    p.spans[0].size = 0;
    p.spans[0].scale_x = NAN;
    p.spans[0].variations = {{font_tag("wght"), NAN}, {font_tag("wdth"), 80}};
    const auto fixed = sanitized_paragraph(p);
    ASSERT_TRUE(fixed);
    EXPECT_FLOAT_EQ(fixed->line_height, 1.2f);
    EXPECT_EQ(fixed->indent_left, 0) << "not 100000";
    EXPECT_EQ(fixed->tab_interval, 1);
    EXPECT_EQ(fixed->word_spacing_max, 100);
    EXPECT_FLOAT_EQ(fixed->spans[0].size, 0.1f);
    EXPECT_EQ(fixed->spans[0].scale_x, 1);
    // A variation axis with a NaN value is removed rather than given a default; the valid one
    // after it stays.
    ASSERT_EQ(fixed->spans[0].variations.size(), 1u);
    EXPECT_EQ(fixed->spans[0].variations[0].tag, font_tag("wdth"));
    // The line height is still NaN, but its replacement depends on the kind: 12 for this one, 1.2
    // for the one used above.
    p.line_height_kind = 1;
    EXPECT_EQ(sanitized_paragraph(p)->line_height, 12);
}

TEST(ColumnSlots, CutTheFrameIntoEqualColumns) {
    auto columns = build_column_slots(rect_frame(200, 100, 2, 12));
    ASSERT_EQ(columns.size(), 2u);
    // Two columns share what the gap of 12 leaves: (200 - 12) / 2 = 94 each, so the second starts
    // at 94 + 12 = 106.
    EXPECT_EQ(columns[0].right - columns[0].left, 94);
    EXPECT_EQ(columns[1].left, 106);
    EXPECT_EQ(build_column_slots(rect_frame(200, 100, 0)).size(), 1u);
    // Forty columns in a width of 10 would get 0.25 each.
    columns = build_column_slots(rect_frame(10, 100, 40, 0));
    EXPECT_EQ(columns[0].right - columns[0].left, 1) << "widened to one pixel";
    TextFrame inset = rect_frame(100, 100);
    inset.inset = NAN;
    // An empty list is how an unusable frame is reported: a NaN inset or gap, no width, no height,
    // or an extent that is too large.
    EXPECT_TRUE(build_column_slots(inset).empty());
    EXPECT_TRUE(build_column_slots(rect_frame(200, 100, 2, NAN)).empty());
    EXPECT_TRUE(build_column_slots(rect_frame(0, 100)).empty());
    EXPECT_TRUE(build_column_slots(rect_frame(100, 0)).empty());
    TextFrame grows = rect_frame(100, 0);
    // A height of zero is accepted once the frame grows with its text, and the column then has no
    // lower end.
    grows.auto_height = true;
    ASSERT_EQ(build_column_slots(grows).size(), 1u);
    EXPECT_TRUE(std::isinf(build_column_slots(grows)[0].bottom));
    TextFrame far = rect_frame(1e9, 100);
    EXPECT_TRUE(build_column_slots(far).empty());
}

TEST(ColumnSlots, KeepExclusionsWithinOneOutlinesEdges) {
    // Three exclusions of 30001 edges each: together they may have as many edges as one outline.
    Path zigzag = {{PathKind::MoveTo, {Point{0, 0}}}};
    // 30000 lines plus the edge that closes the outline make 30001. Two such outlines have 60002
    // edges and fit; three have 90003 and do not. The one that would pass the limit is left out
    // whole.
    for (int i = 1; i <= 30000; ++i) zigzag.push_back({PathKind::LineTo, {Point{i % 2 ? 10.0 : 0.0, i * 0.01}}});
    TextFrame frame = rect_frame(100, 100, 3);
    frame.exclusions = {zigzag, zigzag, zigzag};
    const auto columns = build_column_slots(frame);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].exclusions->size(), 2u) << "the third would pass the limit";
    EXPECT_EQ(columns[2].exclusions, columns[0].exclusions) << "every column shares the one list";
}

TEST(LayoutRuns, AnUnusableFrameOverflowsAtTheStart) {
    const TextLayout layout = lay_out({paragraph_of("text"), paragraph_of("more")}, rect_frame(0, 100));
    EXPECT_TRUE(layout.lines.empty());
    // Text that finds no column is reported as overflowing from its very first position, so
    // nothing is lost to a caller that continues in another frame.
    EXPECT_EQ(layout.overflow, (TextPosition{0, 0}));
    EXPECT_EQ(layout.end.spacing, 0);
}

// Column 7 is clamped to 2, the column count, and not to 1, the last index. Clamping to the last
// index would put the text into a column the cursor had already passed.
TEST(LayoutRuns, AStartColumnPastTheLastMeansNoRoom) {
    LayoutCursor start;
    start.column = 7;
    start.y = NAN;
    const TextLayout layout = lay_out({paragraph_of("text")}, rect_frame(100, 100, 2), start);
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_EQ(layout.paragraph_starts.front().column, 2u) << "clamped to the column count";
    EXPECT_FALSE(layout.paragraph_starts.front().y) << "a NaN y is the top";
    EXPECT_EQ(layout.overflow, (TextPosition{0, 0}));
}

// The layout's offsets are bytes into the paragraph's own text, and callers may slice with them,
// so each must stay within its size however broken the text is. Spans ending inside a character or
// past the text, drop caps, justification and a forced right-to-left direction are combined to
// reach as many paths as possible.
TEST(LayoutRuns, SetsMalformedAndExtremeTextWithinItsBytes) {
    const std::string texts[] = {
        "\xFF\xFE broken \xC0\xAF overlong",  // stray bytes, an overlong form
        "cut \xE2\x82",  // a sequence cut short at the end
        "\xED\xA0\x80\xED\xB0\x80 surrogates \xF4\x90\x80\x80",  // encoded surrogates, past U+10FFFF
        std::string(100000, 'w'),  // one word far wider than the frame
        "\u05D0\xFF\t\u0639\xE2\x82\xAC\n\xC3",  // right to left, a tab, a line feed, a cut sequence
        "",
    };
    std::vector<TextParagraph> paragraphs;
    for (const std::string& text : texts) {
        TextParagraph p;
        StyleSpan first = dejavu(), second = dejavu(30);
        first.end = 2;  // inside the first sequence of several texts
        second.end = text.size() + 5;
        p.text = text;
        p.spans = {first, second};
        p.drop_cap = DropCap{2, 3};
        p.direction = 2;
        p.align = ParagraphAlign::JustifyAll;
        paragraphs.push_back(std::move(p));
    }
    // The great height leaves room for all the paragraphs, so the checks below see every text and
    // not just the first few.
    const TextLayout layout = lay_out(paragraphs, rect_frame(100, 1e7));
    EXPECT_FALSE(layout.overflow);
    ASSERT_FALSE(layout.lines.empty());
    for (const LaidOutLine& line : layout.lines) {
        const std::size_t size = paragraphs.at(line.paragraph).text.size();
        EXPECT_LE(line.start, line.end);
        EXPECT_LE(line.end, size);
        EXPECT_LE(line.next, size);
        for (const LineRun& run : line.runs) {
            for (const PositionedGlyph& g : run.glyphs) EXPECT_LE(g.cluster, size);
        }
        for (const CaretStop& c : line.carets) EXPECT_LE(c.end, size);
    }
}

// Two lines and the head leave one free line in the first column. Asking for two lines of the body
// beside the head cannot be met there, so the head moves to the second column with the whole body.
// Asking for one can be met, and the body splits into one and two lines.
TEST(LayoutRuns, KeepWithNextMovesTheEarlierParagraph) {
    TextParagraph head = box_words(1, 80), body = box_words(3, 80);
    head.keep_with_next = 2;
    const TextLayout layout = lay_out({box_words(2, 80), head, body}, rect_frame(212, 55, 2));
    std::vector<std::uint32_t> columns;
    for (const LaidOutLine& line : layout.lines) columns.push_back(line.frame_tag.column);
    EXPECT_EQ(columns, (std::vector<std::uint32_t>{0, 0, 1, 1, 1, 1})) << "the head follows its body";
    head.keep_with_next = 1;
    columns.clear();
    for (const LaidOutLine& line : lay_out({box_words(2, 80), head, body}, rect_frame(212, 55, 2)).lines) {
        columns.push_back(line.frame_tag.column);
    }
    EXPECT_EQ(columns, (std::vector<std::uint32_t>{0, 0, 0, 0, 1, 1}));
}

TEST(LayoutRuns, AlignsColumnsVertically) {
    // Returns the first and last baselines, which are the same for a single line.
    const auto baseline_of = [](VerticalAlign align, bool auto_height, std::size_t words) {
        TextFrame frame = rect_frame(100, 100);
        frame.vertical_align = align;
        frame.auto_height = auto_height;
        const TextLayout layout = lay_out({box_words(words, 80)}, frame);
        return std::vector<float>{layout.lines.front().baseline, layout.lines.back().baseline};
    };
    // One line: baseline 10, bottom 10, so 90 free.
    EXPECT_EQ(baseline_of(VerticalAlign::Center, false, 1), (std::vector<float>{55, 55}));
    EXPECT_EQ(baseline_of(VerticalAlign::Bottom, false, 1), (std::vector<float>{100, 100}));
    EXPECT_EQ(baseline_of(VerticalAlign::Justify, false, 1), (std::vector<float>{10, 10}));
    EXPECT_EQ(baseline_of(VerticalAlign::Center, true, 1), (std::vector<float>{10, 10}));
    const auto justified = baseline_of(VerticalAlign::Justify, false, 2);
    // The second line would lie at 24.4; the remaining 75.6 all goes into the one gap.
    EXPECT_FLOAT_EQ(justified[1], 100);
    // Nine lines would need a last baseline of 10 + 8 * 14.4 = 125.2, past the height of 100.
    const auto overflowing = baseline_of(VerticalAlign::Justify, false, 9);
    EXPECT_FLOAT_EQ(overflowing[0], 10) << "justify leaves an overflowing column alone";
}

TEST(LayoutRuns, ReportsTheFrameExtentAndParagraphStarts) {
    const TextLayout layout = lay_out({box_words(2, 80), box_words(1, 80)}, rect_frame(100, 1000));
    ASSERT_EQ(layout.frames.size(), 1u);
    EXPECT_EQ(layout.frames[0].end_line, 3u);
    EXPECT_FLOAT_EQ(layout.frames[0].bottom, layout.lines.back().baseline + layout.lines.back().descent);
    ASSERT_EQ(layout.paragraph_starts.size(), 2u);
    EXPECT_FALSE(layout.paragraph_starts[0].y);
    // A start holds the baseline of the last line placed above it, not that of the paragraph's own
    // first line. Here that is the second line of the first paragraph; at the top of a column
    // there is no such line and y is empty.
    EXPECT_FLOAT_EQ(*layout.paragraph_starts[1].y, layout.lines[1].baseline);
    EXPECT_FALSE(layout.overflow);
}

}  // namespace
}  // namespace text_engine
