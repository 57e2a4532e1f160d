// Point text: unwrapped lines hung on the anchor.
#include <gtest/gtest.h>

#include "layout_fixture.hpp"

namespace text_engine {
namespace {

using namespace testing;

// The single character is a box 100 wide, so centring starts it at -50 and right alignment at
// -100. JustifyCenter behaves like Left here, since there is no column width to justify to. The
// left indent of 20 shows up in none of the expected positions.
TEST(LayoutText, HangsLinesOnTheAnchorByAlignment) {
    const struct {
        ParagraphAlign align;
        float x0;
    } cases[] = {
        {ParagraphAlign::Left, 0},
        {ParagraphAlign::Center, -50},
        {ParagraphAlign::Right, -100},
        {ParagraphAlign::JustifyCenter, 0},
    };
    for (const auto& c : cases) {
        TextParagraph p = paragraph_of("x", box_span(100));
        p.indent_left = 20;
        p.align = c.align;
        const TextLayout layout = layout_text(std::vector{p}, system_fonts(), shared_hyphenation_context());
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_FLOAT_EQ(layout.lines[0].carets.front().x0, c.x0) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(layout.lines[0].runs[0].glyphs[0].x, c.x0);
        EXPECT_FLOAT_EQ(layout.lines[0].baseline, 0) << "the first baseline lies on the anchor";
    }
}

// The first paragraph is 300 * 14 = 4200 bytes of words that could be broken or hyphenated, and
// still gives one line. Two lines in total therefore mean one for each paragraph.
TEST(LayoutText, NeverWrapsOrHyphenates) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "extraordinary ";
    const std::vector<TextParagraph> paragraphs = {paragraph_of(text), paragraph_of("second")};
    const TextLayout layout = layout_text(paragraphs, system_fonts(), shared_hyphenation_context());
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FALSE(layout.lines[0].hyphenated);
    EXPECT_GT(layout.lines[1].baseline, 0) << "later lines keep their distance";
    const TextLayout empty = layout_text(std::vector{paragraph_of("")}, system_fonts(), shared_hyphenation_context());
    // A line without glyphs must still report a usable left edge, which lies on the anchor.
    EXPECT_FLOAT_EQ(empty.lines[0].left, 0);
}

}  // namespace
}  // namespace text_engine
