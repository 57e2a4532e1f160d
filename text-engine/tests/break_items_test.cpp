// A shaped paragraph as boxes, glue and penalties, with its hyphenation points.
#include <gtest/gtest.h>

#include "break_items.hpp"
#include "fonts_fixture.hpp"

namespace text_engine {
namespace {

// Checks the boxes, tabs, glue and penalties that shaped text turns into, and the offsets where a
// word may be hyphenated. build shapes a text and makes its items, and kinds writes them as one
// letter each so that a whole sequence compares as a string. The shaped paragraph is kept beside
// the items because expected widths are worked out from it. points skips the shaping and asks for
// the hyphenation of a single word.
struct Built {
    ShapedParagraph shaped;
    std::vector<BreakItem> items;
};

Built build(const std::string& text, TextParagraph style = {},
            const HyphenationContext& h = shared_hyphenation_context()) {
    style.text = text;
    StyleSpan span = testing::span_of("DejaVu Sans");
    span.end = text.size();
    // A style that brings its own spans keeps them; otherwise one DejaVu Sans span covers the
    // whole text.
    if (style.spans.empty()) style.spans.push_back(span);
    ShapedParagraph shaped = shape_paragraph(style, testing::system_fonts());
    // The items have to be built before the shaped paragraph is moved into the result.
    std::vector<BreakItem> items = build_break_items(shaped, style, 0, h);
    return {std::move(shaped), std::move(items)};
}

std::string kinds(const std::vector<BreakItem>& items) {
    std::string out;
    // The kind's numeric value picks the letter, so the string must follow the order of ItemKind:
    // box, tab, glue, penalty.
    for (const BreakItem& i : items) out += "BTGP"[static_cast<int>(i.kind)];
    return out;
}

TEST(BreakItems, WordsSpacesAndTheEnd) {
    const Built b = build("Hello world");
    // Two words around a space, then the finishing glue and the forced break that close a
    // paragraph.
    ASSERT_EQ(kinds(b.items), "BGBGP");
    EXPECT_EQ(b.items[0].end, 5u);
    const BreakItem& space = b.items[1];
    EXPECT_EQ(space.start, 5u);
    EXPECT_FLOAT_EQ(space.width, b.shaped.advances[6] - b.shaped.advances[5]);
    // A space may grow by a third and shrink by a fifth: one 10 wide has stretch 3.3 and shrink 2.
    EXPECT_FLOAT_EQ(space.stretch, space.width * (1.33f / 1.0f - 1.0f));
    EXPECT_FLOAT_EQ(space.shrink, space.width * (1.0f - 0.8f));
    EXPECT_EQ(b.items[3].stretch, kInfiniteStretch);
    EXPECT_EQ(b.items[4].penalty, kForcedBreak);
    EXPECT_EQ(b.items[4].start, 11u);
}

TEST(BreakItems, ForcedBreaksTabsAndHyphens) {
    const Built lines = build("a\nb");
    ASSERT_EQ(kinds(lines.items), "BGPBGP");
    EXPECT_EQ(lines.items[0].end, 1u) << "the line feed is in neither box";
    // The forced break starts at 2, after the line feed at byte 1.
    EXPECT_EQ(lines.items[2].start, 2u);

    EXPECT_EQ(kinds(build("a\tb").items), "BTPBGP") << "a tab breaks after itself";

    const Built hyphen = build("well-known");
    ASSERT_EQ(kinds(hyphen.items), "BPBGP");
    EXPECT_TRUE(hyphen.items[1].flagged);
    EXPECT_EQ(hyphen.items[1].penalty, 50);
    // The hyphen is already in the text, so breaking after it adds no width, unlike the penalties
    // at hyphenation points.
    EXPECT_EQ(hyphen.items[1].width, 0);

    const Built ideographs = build("\u6F22\u5B57");
    ASSERT_EQ(kinds(ideographs.items), "BPBGP");
    EXPECT_FALSE(ideographs.items[1].flagged);
    EXPECT_EQ(ideographs.items[1].penalty, 0);

    TextParagraph all;
    all.align = ParagraphAlign::JustifyAll;
    EXPECT_EQ(kinds(build("a b", all).items), "BGBP") << "no infinite glue: the last line is justified";
    // Even an empty text gets its closing glue and forced break, so it still has a line.
    EXPECT_EQ(kinds(build("").items), "GP");
}

TEST(BreakItems, NoBreakSpansKeepTheirInsideTogether) {
    TextParagraph style;
    StyleSpan plain = testing::span_of("DejaVu Sans"), joined = plain;
    joined.no_break = true;
    // Ends are byte offsets: "a " ends at 2, "bb cc" at 7 and " d" at 9. The space at 4 lies
    // inside the joined span, those at 1 and 7 outside it.
    plain.end = 2;
    joined.end = 7;
    StyleSpan tail = plain;
    tail.end = 9;
    style.spans = {plain, joined, tail};
    EXPECT_EQ(kinds(build("a bb cc d", style).items), "BGBGBGP")
        << "the space inside stays in the box; its edges break";
}

std::vector<std::uint64_t> points(const std::string& word, TextParagraph style = {}, const std::string& language = "en",
                                  const HyphenationContext& h = shared_hyphenation_context()) {
    style.text = word;
    return hyphenation_points(word, 0, word.size(), language, style, h);
}

TEST(HyphenationPoints, FollowTheWordTests) {
    // Points are byte offsets where a new part begins: hy-phen-ation gives 2 and 6.
    EXPECT_EQ(points("hyphenation"), (std::vector<std::uint64_t>{2, 6}));
    EXPECT_EQ(points("Hyphenation"), (std::vector<std::uint64_t>{2, 6}));
    TextParagraph no_capitals;
    no_capitals.hyphenate_capitalized = 0;
    EXPECT_TRUE(points("Hyphenation", no_capitals).empty());
    EXPECT_TRUE(points("HYPHENATION").empty()) << "no lower-case letter";
    EXPECT_TRUE(points("hyphenati0n").empty()) << "a digit";
    EXPECT_TRUE(points(std::string(65, 'a')).empty()) << "too long";
    TextParagraph off;
    off.hyphenate = 0;
    EXPECT_TRUE(points("hyphenation", off).empty());
    // A soft hyphen takes two bytes, here 2 and 3, so the point after it is 4. It works with
    // automatic hyphenation off, and the one that closes the word gives no point.
    EXPECT_EQ(points("hy\u00ADphen\u00AD", off), (std::vector<std::uint64_t>{4})) << "soft hyphens, not at the end";
    TextParagraph loose;
    loose.hyphenate_min_word = 0;
    loose.hyphenate_min_before = 0;
    loose.hyphenate_min_after = 0;
    EXPECT_TRUE(points("a", loose).empty()) << "two letters are still the shortest word";
    // A region after the language does not keep its patterns from being found: apli-ca-re.
    EXPECT_EQ(points("aplicare", {}, "ro-RO"), (std::vector<std::uint64_t>{4, 6}));
    EXPECT_TRUE(points("hyphenation", {}, "xx").empty());
}

TEST(HyphenationPoints, ExceptionsComeFirst) {
    HyphenationContext context;
    context.hyphen_exceptions[{"en", "table"}] = {3};
    // The entry is stored as "en" and "table", so this passes when letter case and the region are
    // ignored in the lookup.
    EXPECT_EQ(points("Table", {}, "EN-us", context), (std::vector<std::uint64_t>{3}));
    // Indices outside the word are dropped, however large.
    context.hyphen_exceptions[{"en", "table"}] = {UINT64_MAX, UINT64_MAX - 1, 0, 3, 5, 6};
    // The word has 5 letters: 0 is its start, 5 its end and 6 lies beyond. The two largest values
    // would wrap round if an offset were added to them unchecked.
    EXPECT_EQ(points("table", {}, "en", context), (std::vector<std::uint64_t>{3}));
}

TEST(BreakItems, HyphenationPointsBecomeFlaggedPenalties) {
    const Built b = build("hyphenation");
    // The points 2 and 6 cut the word into three boxes with a penalty between neighbours.
    ASSERT_EQ(kinds(b.items), "BPBPBGP");
    EXPECT_TRUE(b.items[1].flagged);
    EXPECT_GT(b.items[1].width, 0) << "the hyphen's width";
    EXPECT_FLOAT_EQ(b.items[1].width, hyphen_width(b.shaped, 2));
}

}  // namespace
}  // namespace text_engine
