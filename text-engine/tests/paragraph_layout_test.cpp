// Whole paragraphs: metrics, drop caps, keep rules, spacing between paragraphs, overflow.
#include <gtest/gtest.h>

#include "font_context_state.hpp"
#include "font_copies.hpp"
#include "layout_fixture.hpp"
#include "paragraph_layout.hpp"
#include "platform/private_folder.hpp"

namespace text_engine {
namespace {

using namespace testing;

std::vector<std::uint32_t> columns_of(const TextLayout& layout) {
    std::vector<std::uint32_t> out;
    for (const LaidOutLine& line : layout.lines) out.push_back(line.frame_tag.column);
    return out;
}

// Two columns that hold four one-word lines each (placeholder words 80 wide, 10 tall;
// lines 14.4 apart).
TextFrame two_columns() { return rect_frame(212, 55, 2); }

// Baselines fall at 10, 24.4, 38.8 and 53.2, so a column 55 high takes four lines. Five lines
// would leave one alone in the second column; widows of 2 pull the break back to 5 - 2 = 3 lines,
// which still satisfies orphans of 2. With 1 and 1 the split of four and one stands.
TEST(ParagraphLayout, WidowsAndOrphansMoveLinesToTheNextColumn) {
    const struct {
        std::size_t words;
        std::uint8_t widows, orphans;
        std::vector<std::uint32_t> columns;
    } cases[] = {
        {5, 2, 2, {0, 0, 0, 1, 1}},  // Reflow(3)
        {4, 2, 2, {0, 0, 0, 0}},
        {5, 1, 1, {0, 0, 0, 0, 1}},
        {3, 2, 2, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        TextParagraph p = box_words(c.words, 80);
        p.widow_lines = c.widows;
        p.orphan_lines = c.orphans;
        EXPECT_EQ(columns_of(lay_out({p}, two_columns())), c.columns) << c.words << " words";
    }
    // Three lines when only two fit: n - widows = 1 is below the orphans, so nothing moves.
    TextParagraph three = box_words(3, 80);
    three.widow_lines = 2;
    three.orphan_lines = 2;
    // A height of 26 takes the baselines at 10 and 24.4 but not the one at 38.8.
    EXPECT_EQ(columns_of(lay_out({three}, rect_frame(212, 26, 2))), (std::vector<std::uint32_t>{0, 0, 1}));
}

// The first paragraph leaves two free lines and the second needs three, so all three move on. The
// six-line paragraph already starts at the top, where moving gains nothing, so it fills the column
// with four lines and continues with two.
TEST(ParagraphLayout, KeepTogetherMovesAPlacedParagraphWhole) {
    TextParagraph first = box_words(2, 80), second = box_words(3, 80);
    second.keep_together = 1;
    EXPECT_EQ(columns_of(lay_out({first, second}, two_columns())), (std::vector<std::uint32_t>{0, 0, 1, 1, 1}));
    TextParagraph alone = box_words(6, 80);
    alone.keep_together = 1;
    EXPECT_EQ(columns_of(lay_out({alone}, two_columns())), (std::vector<std::uint32_t>{0, 0, 0, 0, 1, 1}))
        << "at the top of a column it is split anyway";
}

TEST(ParagraphLayout, SpaceBetweenParagraphsOnlyBelowPlacedText) {
    TextParagraph a = box_words(1, 10), b = box_words(1, 10);
    a.space_before = 100;
    a.space_after = 3;
    b.space_before = 5;
    const TextLayout layout = lay_out({a, b}, rect_frame(100, 1000));
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, 10) << "at the top of the frame neither applies";
    // The space after the first paragraph and the space before the second add up, instead of the
    // larger one winning: 10 + 14.4 + 5 + 3 = 32.4.
    EXPECT_FLOAT_EQ(layout.lines[1].baseline, 10 + 14.4f + 5 + 3);
}

TEST(ParagraphLayout, ReportsWhereTextStoppedFitting) {
    // Baselines at 10 and 24.4 fit into the height of 30; the third, at 38.8, does not.
    const TextLayout layout = lay_out({box_words(4, 80)}, rect_frame(100, 30));
    ASSERT_EQ(layout.lines.size(), 2u);
    ASSERT_TRUE(layout.overflow);
    EXPECT_EQ(*layout.overflow, (TextPosition{0, 4})) << "the third line's start";
    // The end column is one past the last index, here 1 for a frame whose only column is 0.
    EXPECT_EQ(layout.end.column, 1u) << "no column left";
}

TEST(ParagraphLayout, DropCapsSpanLinesAndShortenThem) {
    TextParagraph p = paragraph_of("Drop caps make a first letter large enough to span three lines of text here.");
    p.drop_cap = DropCap{3, 1};
    const TextLayout layout = lay_out({p}, rect_frame(120, 1000));
    ASSERT_GE(layout.lines.size(), 4u);
    const LaidOutLine& first = layout.lines[0];
    EXPECT_EQ(first.start, 0u);
    const LineRun& cap = first.runs.front();
    ASSERT_EQ(cap.glyphs.size(), 1u);
    const FaceInstance& face = *cap.instance;
    const float c = face.cap_height / face.units_per_em * 12;
    const float h = 12 * 1.2f;
    // The cap reaches from the third baseline up to the top of the first line's capitals, which is
    // two line distances plus one cap height. With c = 9 that is 9 + 28.8 = 37.8, so the size
    // would be 12 * 37.8 / 9 = 50.4.
    EXPECT_NEAR(cap.size, 12 * (c + 2 * h) / c, 0.01);
    EXPECT_FLOAT_EQ(cap.glyphs[0].y, layout.lines[2].baseline) << "on the third line's baseline";
    // The first caret of the second line shows where text beside the cap begins; it must lie
    // beyond the cap's advance, or the two would touch.
    const float text_x = layout.lines[1].carets.front().x0;
    EXPECT_GT(text_x, cap.glyphs[0].advance);
    EXPECT_FLOAT_EQ(layout.lines[3].carets.front().x0, 0) << "the fourth line is full width";

    p.drop_cap = DropCap{1, 1};
    EXPECT_EQ(lay_out({p}, rect_frame(200, 1000)).lines[0].runs.front().glyphs.size() > 1, true) << "one line: none";
    TextParagraph whole = paragraph_of("D");
    whole.drop_cap = DropCap{3, 1};
    // With a single letter nothing would be left to set beside the cap, so the run keeps the
    // paragraph's size of 12.
    EXPECT_EQ(lay_out({whole}, rect_frame(200, 1000)).lines[0].runs.front().size, 12) << "all of the text: none";
}

TEST(ParagraphLayout, ATinyCapHeightDoesNotMakeTheDropCapEnormous) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("text-engine").value();
    copy_with_table_word(kDejaVuSans, folder / "tiny-caps.ttf", "OS/2", 88, 1);  // sCapHeight
    FontContext fonts = fonts_from({folder / "tiny-caps.ttf"});
    TextParagraph p = paragraph_of("Drop caps with a cap height of one unit.");
    p.drop_cap = DropCap{3, 1};
    const TextLayout layout = layout_runs(std::vector{p}, rect_frame(300, 10000), fonts, shared_hyphenation_context());
    // One unit of 2048 makes the cap height about 0.006 at size 12. Dividing the target of about
    // 28.8 by it would ask for a size near 59000; the limit of four times the target keeps it near
    // 115.
    const float target = 1.0f / 2048 * 12 + 2 * 12 * 1.2f;
    EXPECT_LE(layout.lines[0].runs.front().size, 4 * target + 0.01f);
    // The arguments are text size, cap height and target height. The plain result 12 * 30 / 0.001
    // = 360000 is cut to 4 * 30 = 120, while a cap height of 9 gives 12 * 30 / 9 = 40, below that
    // limit.
    EXPECT_FLOAT_EQ(drop_cap_size(12, 0.001f, 30), 120);
    EXPECT_FLOAT_EQ(drop_cap_size(12, 9, 30), 40) << "sane cap heights are kept";
    // Four times the target is no help when the target itself is huge, so a fixed maximum of 10000
    // applies as well.
    EXPECT_FLOAT_EQ(drop_cap_size(1000, 1000, 1e9f), 10000);
}

TEST(ParagraphLayout, AnEmptyParagraphHasOneEmptyLine) {
    const TextLayout layout = lay_out({paragraph_of("")}, rect_frame(100, 100));
    ASSERT_EQ(layout.lines.size(), 1u);
    // The empty text still has one caret position, and the line takes its ascent from the font
    // although it has no glyphs.
    EXPECT_EQ(layout.lines[0].carets.size(), 1u);
    EXPECT_GT(layout.lines[0].ascent, 0);
}

}  // namespace
}  // namespace text_engine
