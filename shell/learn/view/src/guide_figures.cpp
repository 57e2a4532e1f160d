/*
 * Computes the numbers the learn views lay out and print: words, minutes and steps of a guide, and
 * how many columns fit a width. They are pure functions of their arguments, so they can be called
 * in any frame and order. A missing width means the standalone panel, which gets the default
 * figures and a single card column.
 */
#include "shell/learn/view/guide_figures.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

#include "platform/white_space.hpp"

namespace shell::learn {

namespace {

constexpr std::size_t kWordsPerMinute = 160;
constexpr float kColumnWidth = 312;  // a column and its gap
constexpr float kNarrowRow = 340;
constexpr float kCardWidth = 216;  // a card and its gap

// Counts the places where a run of other characters starts after white space or at the beginning:
// "  Open the  menu " has 3 words.
std::size_t words_in(std::string_view text) {
    std::size_t words = 0;
    bool in_word = false;
    for (std::size_t at = 0; at < text.size();) {
        const platform::Utf8Char c = platform::decode_utf8(text, at);
        const bool space = platform::is_white_space(c.value);
        if (!space && !in_word) ++words;
        in_word = !space;
        // Moves on by at least one byte, so the loop ends even if a character is reported with
        // length 0.
        at += std::max<std::size_t>(c.length, 1);
    }
    return words;
}

struct BlockWords {
    std::size_t operator()(const Paragraph& p) const { return words_in(p.text); }
    std::size_t operator()(const Aside& a) const { return words_in(a.text); }
    std::size_t operator()(const Steps& s) const {
        std::size_t words = 0;
        for (const std::string& text : s.texts) words += words_in(text);
        return words;
    }
};

}  // namespace

std::size_t guide_word_count(const Guide& guide) {
    std::size_t words = words_in(guide.summary);
    for (const GuideBlock& block : guide.blocks) words += std::visit(BlockWords{}, block);
    return words;
}

std::uint64_t reading_minutes(const Guide& guide) {
    const std::size_t words = guide_word_count(guide);
    // Rounds up, with a minimum of one minute: 0 and 160 words give 1, 161 words give (161 + 159)
    // / 160 = 2.
    return std::max<std::uint64_t>(1, (words + kWordsPerMinute - 1) / kWordsPerMinute);
}

std::size_t guide_step_count(const Guide& guide) {
    std::size_t steps = 0;
    for (const GuideBlock& block : guide.blocks)
        if (const auto* s = std::get_if<Steps>(&block)) steps += s->texts.size();
    return steps;
}

ListFigures list_figures(std::optional<float> embedded_width) {
    if (!embedded_width) return {};
    const float w = *embedded_width;
    // The last column has no gap after it, so one gap is added before dividing by a column with
    // its gap. Two columns thus start at 624 minus `kRowGap`.
    const float fit = std::floor((w + kRowGap) / kColumnWidth);
    const std::size_t columns = fit >= 2 ? 2 : 1;
    const float column = (w - static_cast<float>(columns - 1) * kRowGap) / static_cast<float>(columns);
    return {.columns = columns, .narrow = column < kNarrowRow};
}

std::size_t card_columns(std::optional<float> embedded_width, std::size_t guides) {
    if (!embedded_width) return 1;
    // A single guide still counts as two columns, so that its card does not take the full width of
    // a wide page.
    const std::size_t most = guides == 1 ? 2 : std::min<std::size_t>(guides, 4);
    const float fit = std::floor((*embedded_width + kCardGap) / kCardWidth);
    // The cap comes before the conversion, as a float too large for the integer type has no
    // defined result. It does not change the answer, since `most` is at most 4.
    const std::size_t fitting = fit >= 1 ? static_cast<std::size_t>(std::min(fit, 64.0f)) : 0;
    // No guides or a very small width still give one column. With room for 3 cards, 5 guides get
    // min(3, 4) = 3 columns.
    return std::max<std::size_t>(1, std::min(fitting, most));
}

}  // namespace shell::learn
