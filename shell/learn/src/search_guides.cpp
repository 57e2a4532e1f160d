/*
 * Scores every guide's title and body against a query and returns the matches in list order;
 * sorting them is a separate call to order_hits. Block texts enter the body as the reader sees
 * them, so a query finds a name but not the brackets round it.
 */
#include "shell/learn/search_guides.hpp"

#include "shell/learn/hit_order.hpp"
#include "shell/learn/inline_markup.hpp"
#include "shell/learn/search_score.hpp"

namespace shell::learn {

namespace {

// The space keeps the last word of one part from running into the first of the next.
void append_word(std::string& body, std::string_view text) {
    if (!body.empty()) body.push_back(' ');
    body.append(text);
}

void append_shown(std::string& body, std::string_view text) { append_word(body, parse_inline_markup(text).text); }

}  // namespace

// Summary and keywords go in as written; only block texts have their markup read.
std::string guide_search_body(const Guide& guide) {
    std::string body = guide.summary;
    append_word(body, guide.keywords);
    for (const GuideBlock& block : guide.blocks) {
        if (const auto* paragraph = std::get_if<Paragraph>(&block)) append_shown(body, paragraph->text);
        else if (const auto* aside = std::get_if<Aside>(&block)) append_shown(body, aside->text);
        else {
            for (const std::string& step : std::get<Steps>(block).texts) append_shown(body, step);
        }
    }
    return body;
}

std::vector<GuideHit> search_guides(std::string_view query, const std::vector<Guide>& guides) {
    std::vector<GuideHit> hits;
    for (std::size_t i = 0; i < guides.size(); ++i) {
        const SearchMatch match = search_score(query, guides[i].title, guide_search_body(guides[i]));
        // The hit points into the caller's vector, which therefore has to outlive the hits and
        // must not reallocate meanwhile.
        if (match.matched) hits.push_back({i, match.score, &guides[i]});
    }
    return hits;
}

void order_hits(std::vector<GuideHit>& hits) { order_by_score(hits); }

}  // namespace shell::learn
