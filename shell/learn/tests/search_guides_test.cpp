/*
 * Runs whole searches over four small guides: body building, scoring and ordering together.
 * Expected results are written as title and score in one string, so a case checks which guides
 * match, their order and their weights at once.
 */
#include "shell/learn/search_guides.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "test_app.hpp"

namespace shell::learn {
namespace {

// The id is copied from the title before the title is moved away; the other order would leave the
// id without its text.
Guide guide(std::string title, std::string summary, std::vector<GuideBlock> blocks = {}, std::string keywords = {}) {
    Guide g;
    g.id = title;
    g.title = std::move(title);
    g.summary = std::move(summary);
    g.keywords = std::move(keywords);
    g.blocks = std::move(blocks);
    return g;
}

class SearchGuidesTest : public ::testing::Test {
protected:
    // Searching reads the markup of the blocks, and that asks for the app's display name.
    void SetUp() override { shell::testing::test_app(); }

    const std::vector<Guide> guides{
        guide("Save your work", "Keep it safe", {Paragraph{"Press {key:secondary-s} in [File]."}}),
        guide("Export a video", "Share it", {Steps{{"Open [Export].", "Pick a size."}}}, "render movie"),
        guide("Text layers", "Words on screen", {Aside{"{app} keeps the recovery copy."}}),
        guide("Exporting sizes", "Export"),
    };

    std::vector<std::string> found(std::string_view query) const {
        std::vector<GuideHit> hits = search_guides(query, guides);
        // search_guides returns hits in list order, so the order by score comes from this call.
        order_hits(hits);
        std::vector<std::string> titles;
        for (const GuideHit& hit : hits) {
            // A hit has to point at the list's own guide, not at a copy.
            EXPECT_EQ(hit.guide, &guides[hit.index]);
            titles.push_back(hit.guide->title + " " + std::to_string(hit.score));
        }
        return titles;
    }
};

TEST_F(SearchGuidesTest, FindsWhatTheReaderSeesAndOrdersByScore) {
    // "pick size" scores 1 + 1 on "Export a video", from its steps; "Exporting sizes" has "size"
    // but no "pick" and drops out. "export" gives 3 for the title word and 2 for the title's start
    // on two guides, and finding it in the body as well adds nothing.
    const struct {
        std::string query;
        std::vector<std::string> found;
    } cases[] = {
        {"file", {"Save your work 1"}},  // the name inside brackets
        {"[file]", {}},  // the markup itself is not shown
        {"key", {}},
        {"kinema", {"Text layers 1"}},  // "{app}" as the name it shows
        {"pick size", {"Export a video 2"}},
        {"size", {"Exporting sizes 3", "Export a video 1"}},
        {"movie", {"Export a video 1"}},
        // Equal scores keep the list's order; the title's start earns more.
        {"export", {"Export a video 5", "Exporting sizes 5"}},
        {"exporting", {"Exporting sizes 5"}},
        {"video", {"Export a video 3"}},
        {"  ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(found(c.query), c.found);
    }
}

TEST_F(SearchGuidesTest, TheBodyJoinsSummaryKeywordsAndBlockTextsBySpaces) {
    // Keywords stand between summary and blocks, and each step is joined on its own.
    EXPECT_EQ(guide_search_body(guides[1]), "Share it render movie Open Export. Pick a size.");
}

}  // namespace
}  // namespace shell::learn
