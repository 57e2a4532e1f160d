#pragma once
// The one search rule of the start screen and the learn guides: texts folded to a plain
// lower-case form, each query word weighed by where it occurs, and a bonus for a title
// that begins with the whole query.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell::learn {

// Lower-cased (ASCII, Latin-1 capitals, and Unicode's mapping above U+00FF), then the
// accented Latin letters of the search languages as their plain letter: "Über" gives
// "uber". Bytes that are not UTF-8 read as U+FFFD.
std::string fold_search_text(std::string_view text);

struct SearchMatch {
    bool matched = false;
    std::uint32_t score = 0;
    bool operator==(const SearchMatch&) const = default;
};

// Every word of the query must be found: 3 at the start of a title word, 2 elsewhere in
// the title, 1 in the body; 2 more when the title begins with the whole trimmed query.
// A query without words matches nothing.
SearchMatch search_score(std::string_view query, std::string_view title, std::string_view body);

// A trimmed query folded once, for scoring many items: the folded text and its words, which
// point into it (so it stays where it was made).
class FoldedQuery {
public:
    explicit FoldedQuery(std::string_view trimmed_query);
    FoldedQuery(const FoldedQuery&) = delete;
    FoldedQuery& operator=(const FoldedQuery&) = delete;

    const std::string& text() const { return text_; }
    const std::vector<std::string_view>& words() const { return words_; }

private:
    std::string text_;
    std::vector<std::string_view> words_;
};

// `search_score` of the query `query` was folded from.
SearchMatch search_score(const FoldedQuery& query, std::string_view title, std::string_view body);

}  // namespace shell::learn
