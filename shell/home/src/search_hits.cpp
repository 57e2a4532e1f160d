/*
 * Matches the search query against tasks, templates and recent files, scoring a main text (title
 * or file name) and a secondary text (description with keywords, or folder) for each entry. The
 * functions that take a typed query trim and fold it, then call their folded counterparts, so a
 * caller searching several sources can fold once and reuse the result. Hits come out in source
 * order until `order_hits` sorts them.
 */
#include "shell/home/search_hits.hpp"

#include "platform/utf8.hpp"
#include "platform/white_space.hpp"
#include "shell/home/path_parts.hpp"
#include "shell/learn/hit_order.hpp"
#include "shell/learn/search_score.hpp"

namespace shell::home {

namespace {

std::vector<SearchHit> item_hits(HitKind kind, const learn::FoldedQuery& query, const std::vector<StartItem>& items) {
    std::vector<SearchHit> hits;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const StartItem& item = items[i];
        // The space keeps the last word of the description from running into the first keyword.
        const learn::SearchMatch match = learn::search_score(query, item.title, item.description + ' ' + item.keywords);
        // The body is the description alone, so an item found by a keyword may show no trace of
        // the query.
        if (match.matched) hits.push_back({kind, i, match.score, item.title, item.description, {}});
    }
    return hits;
}

}  // namespace

std::vector<SearchHit> task_hits(const learn::FoldedQuery& query, const std::vector<StartItem>& tasks) {
    return item_hits(HitKind::Task, query, tasks);
}

std::vector<SearchHit> template_hits(const learn::FoldedQuery& query, const std::vector<StartItem>& items) {
    return item_hits(HitKind::Template, query, items);
}

std::vector<SearchHit> recent_file_hits(const learn::FoldedQuery& query,
                                        const std::vector<std::filesystem::path>& paths) {
    std::vector<SearchHit> hits;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const PathParts parts = path_parts(paths[i].native());
        // File names need not be valid UTF-8. The repaired text is for matching and display; the
        // hit's path keeps the original bytes, so it still names the file.
        std::string name = platform::utf8_lossy(parts.name);
        std::string folder = platform::utf8_lossy(parts.folder);
        const learn::SearchMatch match = learn::search_score(query, name, folder);
        if (match.matched)
            hits.push_back({HitKind::RecentFile, i, match.score, std::move(name), std::move(folder), paths[i]});
    }
    return hits;
}

std::vector<SearchHit> task_hits(std::string_view query, const std::vector<StartItem>& tasks) {
    // White space around the query is dropped, so " logo " finds what "logo" does. The folded
    // overloads do no trimming of their own.
    return task_hits(learn::FoldedQuery(platform::trim_white_space(query)), tasks);
}

std::vector<SearchHit> template_hits(std::string_view query, const std::vector<StartItem>& items) {
    return template_hits(learn::FoldedQuery(platform::trim_white_space(query)), items);
}

std::vector<SearchHit> recent_file_hits(std::string_view query, const std::vector<std::filesystem::path>& paths) {
    return recent_file_hits(learn::FoldedQuery(platform::trim_white_space(query)), paths);
}

void order_hits(std::vector<SearchHit>& hits) { learn::order_by_score(hits); }

}  // namespace shell::home
