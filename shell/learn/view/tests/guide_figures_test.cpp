/*
 * Checks the figures and texts that the learn views are laid out from, without opening a window.
 * The tests go through tables of widths, guides and marked-up strings and compare the results with
 * values written out by hand. Case tables name the failing entry through SCOPED_TRACE.
 */
#include "shell/learn/view/guide_figures.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/learn/inline_markup.hpp"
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
    // At 652 px two columns of 320 leave 12 px for the gap between them. An unset width gives the
    // same figures as a narrow panel.
    const Case cases[] = {
        {1000, {2, false}, 4},        {600, {1, false}, 2},
        {300, {1, true}, 1},          {652, {2, true}, 3},  // two columns of 320 px are narrow
        {std::nullopt, {1, true}, 1},
    };
    for (const Case& c : cases) {
        // An unset width is traced as -1, which no case uses as a real width.
        SCOPED_TRACE(c.width.value_or(-1));
        EXPECT_EQ(list_figures(c.width), c.list);
        EXPECT_EQ(card_columns(c.width, 4), c.cards);
    }
    EXPECT_EQ(card_columns(1000, 1), 2u);  // a lone start guide still shows as a card
    // No start guides still give one column, not zero.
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
    // A guide without any text still reads as one minute, and it gets no chip for steps.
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

TEST(LearnRichText, LinesBreakOnlyAfterSpaces) {
    shell::testing::test_app();
    using Look = RichPiece::Look;
    // Taking the expected key text from the parser keeps the cases true whatever glyphs stand for
    // a key.
    const std::string a = parse_inline_markup("{key:A}").text;  // the key's glyphs
    const std::string b = parse_inline_markup("{key:B}").text;
    struct Case {
        const char* text;
        std::vector<RichWord> words;
    };
    // Each inner list is one unbreakable word, made of pieces with their own look. Spaces belong
    // to the end of the word before them, so the double space stays with "words". A name of two
    // words can break between them, while punctuation after a name stays attached to it. Two key
    // caps with no space between them form one word, and an empty text gives no words.
    const Case cases[] = {
        {"[Samples].", {{{"Samples", Look::Name}, {".", Look::Plain}}}},
        {"Plain words  only", {{{"Plain ", Look::Plain}}, {{"words  ", Look::Plain}}, {{"only", Look::Plain}}}},
        {"Open the [Project panel], then",
         {{{"Open ", Look::Plain}},
          {{"the ", Look::Plain}},
          {{"Project ", Look::Name}},
          {{"panel", Look::Name}, {", ", Look::Plain}},
          {{"then", Look::Plain}}}},
        // The space after a key cap ends its word instead of starting the next line.
        {"Press {key:A} to undo",
         {{{"Press ", Look::Plain}},
          {{a, Look::Key}, {" ", Look::Plain}},
          {{"to ", Look::Plain}},
          {{"undo", Look::Plain}}}},
        {"{key:A}{key:B}", {{{a, Look::Key}, {b, Look::Key}}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rich_text_words(c.text), c.words);
    }
}

}  // namespace
}  // namespace shell::learn
