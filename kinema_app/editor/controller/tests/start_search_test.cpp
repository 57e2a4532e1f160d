// The start screen's and the learn panel's search over the editor's own tasks, sizes,
// templates and guides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/controller/editor_content.hpp"
#include "platform/ui_language.hpp"
#include "shell/home/search_hits.hpp"
#include "shell/learn/search_guides.hpp"
#include "test_app.hpp"

namespace editor::controller {
namespace {

// "id score" of every hit, each source in its own order, the sources one after another.
class StartSearchTest : public ::testing::Test {
protected:
    void SetUp() override { shell::testing::test_app(); }
    void TearDown() override { platform::set_current_ui_language(0); }

    static void add(std::vector<std::string>& out, const std::string& id, std::uint32_t score) {
        out.push_back(id + " " + std::to_string(score));
    }

    // Searches the tasks apart from the sizes and templates, then writes the two results one after
    // the other. A hit names its item by index, so the item lists must keep their order until the
    // ids are looked up; only the hits are sorted.
    std::vector<std::string> start_hits(const std::string& query) const {
        const std::vector<shell::StartItem> tasks = content.tasks();
        // Sizes go in first and templates are appended, an order that shows where scores are
        // equal: all five hits for "1080" score 1.
        std::vector<shell::StartItem> templates = content.new_sizes();
        for (shell::StartItem& item : content.templates()) templates.push_back(std::move(item));
        std::vector<shell::home::SearchHit> task_hits = shell::home::task_hits(query, tasks);
        std::vector<shell::home::SearchHit> template_hits = shell::home::template_hits(query, templates);
        shell::home::order_hits(task_hits);
        shell::home::order_hits(template_hits);
        std::vector<std::string> out;
        // The prefix keeps a task apart from a template of the same id: "logo" finds both
        // "task:logo" and "logo".
        for (const auto& hit : task_hits) add(out, "task:" + tasks[hit.index].id, hit.score);
        for (const auto& hit : template_hits) add(out, templates[hit.index].id, hit.score);
        return out;
    }

    std::vector<std::string> guide_hits(const std::string& query) const {
        // Kept in a local for the whole method, because the hits point at the guides instead of
        // copying them.
        const std::vector<shell::learn::Guide> guides = content.guides();
        std::vector<shell::learn::GuideHit> hits = shell::learn::search_guides(query, guides);
        shell::learn::order_hits(hits);
        std::vector<std::string> out;
        for (const auto& hit : hits) add(out, hit.guide->id, hit.score);
        return out;
    }

    EditorContent content;
};

TEST_F(StartSearchTest, QueriesFindTheBuiltInItemsInScoreOrder) {
    // Each case fixes the exact ids, scores and order, so a change to the built-in texts or to the
    // scoring shows up here. For "title" the scores run 3, 1, 5, 1, because the order starts
    // afresh after the tasks. One side can be empty while the other is not, as for "keyframe", and
    // a query of blanks finds nothing rather than everything.
    const struct {
        std::string query;
        std::vector<std::string> start;
        std::vector<std::string> guides;
    } cases[] = {
        {"logo", {"task:logo 3", "logo 5"}, {"follow 1"}},
        {"title",
         {"task:video-title 3", "task:lower-third 1", "title 5", "lower-third 1"},
         {"export 1", "text 1", "expressions 1"}},
        // Sizes and templates are one list, sizes first.
        {"1080", {"hd 1", "vertical 1", "square 1", "post 1", "social 1"}, {}},
        {"vertical reels", {"vertical 6"}, {}},
        {"export", {"task:lottie 5"}, {"export 5", "shapes 1", "timing 1"}},
        {"keyframe", {}, {"keyframes 3", "presets 1", "text-animators 1", "shapes 1", "easing 1", "expressions 1"}},
        // Tasks come before templates whatever their scores.
        {"text intro", {"task:intro 6", "intro 8"}, {}},
        {"animate a",
         {"task:logo 8", "task:video-title 8"},
         {"keyframes 6", "shapes 6", "export 4", "text 4", "effects 4", "text-animators 3", "follow 3",
          "expressions 2"}},
        {"  ", {}, {}},
    };
    for (const auto& c : cases) {
        // Names the query in a failure of either comparison; both are made even if the first one
        // fails.
        SCOPED_TRACE(c.query);
        EXPECT_EQ(start_hits(c.query), c.start);
        EXPECT_EQ(guide_hits(c.query), c.guides);
    }
}

}  // namespace
}  // namespace editor::controller
