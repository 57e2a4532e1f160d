/*
 * Rates how well a query fits an item's title and body. Query and item are folded the same way, so
 * case and the folded accents make no difference; the query is then split at white space and the
 * title at any character that is no letter or digit. Each query word earns the weight of its best
 * place, and the sum is the score. A FoldedQuery can be built once and used for many items.
 */
#include "shell/learn/search_score.hpp"

#include <vector>

#include "platform/case/char_class.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace shell::learn {

namespace {

bool is_word_char(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return platform::is_alphanumeric(c);
}

// The pieces of `text` made of characters that `inside` accepts, in order.
template <class Inside>
std::vector<std::string_view> pieces(std::string_view text, Inside inside) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        const platform::Utf8Char c = platform::decode_utf8(text, at);
        if (!inside(c.value)) {
            // Skips the empty piece between two neighbouring separators.
            if (at > start) out.push_back(text.substr(start, at - start));
            start = at + c.length;
        }
        at += c.length;
    }
    if (text.size() > start) out.push_back(text.substr(start));
    return out;
}

// The best place wins and weights do not add up: for the title "Logo reveal", "rev" gives 3 as the
// start of a word and "eal" gives 2 as a part of one.
std::uint32_t word_weight(std::string_view word, const std::vector<std::string_view>& title_words,
                          std::string_view title, std::string_view body) {
    for (std::string_view title_word : title_words) {
        if (title_word.starts_with(word)) return 3;
    }
    if (title.find(word) != std::string_view::npos) return 2;
    if (body.find(word) != std::string_view::npos) return 1;
    return 0;
}

}  // namespace

// The pieces are views into text_, so text_ has to be initialised before words_.
FoldedQuery::FoldedQuery(std::string_view trimmed_query)
    : text_(fold_search_text(trimmed_query)),
      words_(pieces(text_, [](char32_t c) { return !platform::is_white_space(c); })) {}

SearchMatch search_score(std::string_view query, std::string_view title, std::string_view body) {
    return search_score(FoldedQuery(platform::trim_white_space(query)), title, body);
}

SearchMatch search_score(const FoldedQuery& query, std::string_view title, std::string_view body) {
    // Without this a blank query would match every item, since each title starts with the empty
    // string.
    if (query.words().empty()) return {};
    const std::string folded_title = fold_search_text(title);
    const std::string folded_body = fold_search_text(body);
    const std::vector<std::string_view> title_words = pieces(folded_title, is_word_char);

    std::uint32_t score = 0;
    for (std::string_view word : query.words()) {
        const std::uint32_t weight = word_weight(word, title_words, folded_title, folded_body);
        // Every word has to occur somewhere; one miss discards the whole item.
        if (weight == 0) return {};
        score += weight;
    }
    // "logo rev" on "Logo reveal" scores 3 + 3 + 2 = 8, but on "Logo and reveal" only 6.
    if (folded_title.starts_with(query.text())) score += 2;
    return {true, score};
}

}  // namespace shell::learn
