#include "shell/learn/view/guide_figures.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/learn/view/guide_article.hpp"
#include "shell/learn/view/guide_parts.hpp"
#include "test_app.hpp"

namespace shell::learn {
namespace {

TEST(LearnListFigures, FollowThePanelWidth) {
    struct Case {
        std::optional<float> width;
        ListFigures list;
        std::size_t cards;  // for four start guides
    };
    const Case cases[] = {
        {1000, {2, false}, 4},        {600, {1, false}, 2},
        {300, {1, true}, 1},          {652, {2, true}, 3},  // two columns of 320 px are narrow
        {std::nullopt, {1, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width.value_or(-1));
        EXPECT_EQ(list_figures(c.width), c.list);
        EXPECT_EQ(card_columns(c.width, 4), c.cards);
    }
    EXPECT_EQ(card_columns(1000, 1), 2u);  // a lone start guide still shows as a card
    EXPECT_EQ(card_columns(1000, 0), 1u);
}

std::string words(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += i ? "\u00a0word" : "word";  // no-break spaces separate too
    return text;
}

TEST(LearnMetaItems, ReadingTimeAndStepsInTheirPluralForms) {
    shell::testing::test_app();
    Guide empty;
    Guide long_one;
    long_one.summary = words(100);
    long_one.blocks = {Paragraph{words(60)}, Steps{{"[One] step", "two"}}};  // 100 + 60 + 3 = 163 words
    Guide one_step;
    one_step.blocks = {Steps{{"Only"}}};
    EXPECT_EQ(guide_word_count(long_one), 163u);
    EXPECT_EQ(guide_meta_items(empty), (std::vector<MetaChip>{{"icons/clock.svg", "1 min read"}}));
    EXPECT_EQ(guide_meta_items(long_one),
              (std::vector<MetaChip>{{"icons/clock.svg", "2 min read"}, {"icons/list-ordered.svg", "2 steps"}}));
    EXPECT_EQ(guide_meta_items(one_step)[1], (MetaChip{"icons/list-ordered.svg", "1 step"}));
}

TEST(LearnRichText, NamesAndKeysBecomeTheirOwnPieces) {
    shell::testing::test_app();
    using Look = RichPiece::Look;
    EXPECT_EQ(rich_text_pieces("[Samples]"), (std::vector<RichPiece>{{"Samples", Look::Name}}));
    EXPECT_EQ(rich_text_pieces("Plain words  only"),
              (std::vector<RichPiece>{{"Plain ", Look::Plain}, {"words  ", Look::Plain}, {"only", Look::Plain}}));
    const std::vector<RichPiece> mixed = rich_text_pieces("Open the [Project panel], then press {key:space}.");
    ASSERT_EQ(mixed.size(), 9u);
    EXPECT_EQ(mixed[2], (RichPiece{"Project ", Look::Name}));
    EXPECT_EQ(mixed[3], (RichPiece{"panel", Look::Name}));
    EXPECT_EQ(mixed[4], (RichPiece{", ", Look::Plain}));
    EXPECT_EQ(mixed[6], (RichPiece{"press ", Look::Plain}));
    EXPECT_EQ(mixed[7].look, Look::Key);  // the whole key, its glyphs kept together
    EXPECT_EQ(mixed[8], (RichPiece{".", Look::Plain}));
}

}  // namespace
}  // namespace shell::learn
