/*
 * Checks how a query is matched against start items and recent files, and how the hits are scored
 * and ordered. The search functions return hits that carry an index into the list they were given;
 * order_hits then sorts them. Most checks reduce the hits to index and score, while the others
 * look at the kind, the texts and the path that a result row needs.
 */
#include "shell/home/search_hits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell::home {
namespace {

// The title fills the first two fields, so a test names an item once.
StartItem item(std::string title, std::string description, std::string keywords = {}) {
    return {title, title, std::move(description), std::move(keywords), nullptr, "icons/file.svg"};
}

// The part of a hit the tables compare; `index` is the place in the searched list, not among the
// results.
struct Found {
    std::size_t index;
    std::uint32_t score;
    bool operator==(const Found&) const = default;
};

// Takes its own copy of the hits because order_hits sorts in place.
std::vector<Found> ordered(std::vector<SearchHit> hits) {
    order_hits(hits);
    std::vector<Found> found;
    for (const SearchHit& hit : hits) found.push_back({hit.index, hit.score});
    return found;
}

TEST(SearchHitsTest, ItemsMatchByTitleDescriptionAndKeywordsInScoreOrder) {
    const std::vector<StartItem> tasks{
        item("Lower third", "A name bar", "caption"),
        item("Animate a logo", "Bring a mark to life", "brand"),
        item("Logo", "Reveal a mark"),
        item("Social post", "Square video", "instagram"),
    };
    // In these cases a word scores 5 at the start of the title, 3 later in it and 1 in the
    // description or keywords, and the scores of several words add up: "name caption" finds one in
    // each, 1 + 1 = 2.
    const struct {
        std::string query;
        std::vector<Found> found;
    } cases[] = {
        {"logo", {{2, 5}, {1, 3}}},  // a later task with a higher score comes first
        {"mark", {{1, 1}, {2, 1}}},  // equal scores keep the list's order
        {"instagram", {{3, 1}}},  // keywords count as body
        {"name caption", {{0, 2}}},  // description and keywords joined
        {"logo xyz", {}},  // every word must be found
        {"", {}},  // no words, no search
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(ordered(task_hits(c.query, tasks)), c.found);
    }
}

TEST(SearchHitsTest, HitsCarryTheirKindAndRowTexts) {
    // The match sits second on purpose: an index counted among the hits would be 0 instead of 1.
    const std::vector<StartItem> items{item("1080p", "Full HD"), item("Title", "A big title")};
    const std::vector<SearchHit> tasks = task_hits("title", items);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].kind, HitKind::Task);
    const std::vector<SearchHit> templates = template_hits("title", items);
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].kind, HitKind::Template);
    EXPECT_EQ(templates[0].index, 1u);
    EXPECT_EQ(templates[0].title, "Title");
    EXPECT_EQ(templates[0].body, "A big title");
    EXPECT_TRUE(templates[0].path.empty());
}

TEST(SearchHitsTest, RecentFilesMatchByNameAndFolder) {
    // The last path holds bytes that are not valid UTF-8, which file names on Unix systems may
    // contain.
    const std::vector<std::filesystem::path> paths{
        "/Users/a/Intro.bkinema",
        "/Users/b/Outro intro.bkinema",
        "Loose.bkinema",
        std::string("/tmp/caf\xE9/Bad \xFF.bkinema"),
    };
    // The file name is scored like a title and the folder like a description: "intro" gets 5 where
    // the name starts with it and 3 in "Outro intro", while "users", found in folders alone, gets
    // 1.
    const struct {
        std::string query;
        std::vector<Found> found;
    } cases[] = {
        {"intro", {{0, 5}, {1, 3}}},
        {"users", {{0, 1}, {1, 1}}},
        {"bkinema", {{0, 3}, {1, 3}, {2, 3}, {3, 3}}},  // the extension is a word of the name
        {"loose", {{2, 5}}},
        {"caf", {{3, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(ordered(recent_file_hits(c.query, paths)), c.found);
    }

    const std::vector<SearchHit> hits = recent_file_hits("bad", paths);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].kind, HitKind::RecentFile);
    // The path keeps its raw bytes, so it still names the file on disk. The two texts below are
    // for display and get U+FFFD in place of each bad byte.
    EXPECT_EQ(hits[0].path, paths[3]);
    EXPECT_EQ(hits[0].title, "Bad \uFFFD.bkinema");
    EXPECT_EQ(hits[0].body, "/tmp/caf\uFFFD");
    EXPECT_EQ(recent_file_hits("loose", paths).at(0).body, "");
}

TEST(SearchHitsTest, RecentFilesAreNamedByTheirComponents) {
    // With the trailing slash, filename() of this path would be empty, so the name has to come
    // from the last component that is not. The doubled slash must not show in the folder either.
    const std::vector<SearchHit> hits = recent_file_hits("intro", {"My Films//intro.bkinema/"});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].title, "intro.bkinema");
    EXPECT_EQ(hits[0].body, "My Films");
}

}  // namespace
}  // namespace shell::home
