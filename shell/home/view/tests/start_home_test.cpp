// The Home page's task cards and size tiles, the Templates page, and the picture of Home.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "painted.hpp"
#include "painted_text.hpp"
#include "shell/start_text.hpp"
#include "start_fixture.hpp"
#include "ui/components/tour.hpp"
#include "window_golden.hpp"

namespace shell::home::view {
namespace {

using testing::StartScreenTest;
namespace drive = gui::testing;

using StartHome = StartScreenTest;

// A plain click, plain Enter and plain Space each add one run. The count therefore goes from 1
// after the click, through two modified key presses that add nothing, to 3 after the two plain
// ones.
TEST_F(StartHome, CardsAndTilesRunTheirActionOnAClickOrOnEnterOrSpaceAlone) {
    struct Case {
        const char* element;
        std::shared_ptr<int> runs;
    };
    gui::Window& w = show();
    settle(w);
    const Case cases[] = {
        {"task-logo", task_runs},
        {"preset-hd", size_runs},
        {"preset-custom", custom_runs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        click(w, c.element);
        EXPECT_EQ(*c.runs, 1);
        focus_item(w, c.element);
        drive::key(w, "enter", {.shift = true});
        drive::key(w, "space", {.control = true});
        EXPECT_EQ(*c.runs, 1);
        drive::key(w, "enter");
        drive::key(w, "space");
        EXPECT_EQ(*c.runs, 3);
        EXPECT_EQ(record(w, c.element).role, "button");
    }
    EXPECT_EQ(record(w, "task-logo").label, "Animate a logo");
    EXPECT_EQ(record(w, "preset-custom").label, start_text(StartText::Custom));
}

TEST_F(StartHome, ATaskCardsTipAddsThatAGuideOpens) {
    gui::Window& w = show();
    settle(w);
    drive::mouse_move(w, bounds_of(w, "task-logo").center());
    // The tip comes up some time after the pointer rests, so the test waits up to two seconds for
    // it. This is an assertion because the text search below has nothing to find without a tip.
    ASSERT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(2)));
    w.refresh();
    settle(w);
    bool found = false;
    // The search covers the whole viewport because the tip need not lie inside the card. The
    // card's own sentence and the guide sentence must arrive as one text, since a match compares a
    // whole painted text.
    for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, w.viewport_size()})) {
        found |= gui::testing::painted_text(t) == "Draws itself on. " + std::string(start_text(StartText::OpensGuide));
    }
    EXPECT_TRUE(found);
}

TEST_F(StartHome, TheTourPointsAtTheGridsAndTheFieldNotAtTheirHeadings) {
    gui::Window& w = show();
    settle(w);
    for (const char* target : {"start-tasks", "start-new", "start-search"}) {
        SCOPED_TRACE(target);
        const std::optional<gui::Bounds> anchor = ui::components::tour::tour_anchor_bounds(w, target);
        ASSERT_TRUE(anchor);
        // The anchor must equal the box of the named element itself, so a tour step that took in
        // more than the grid or the field would fail here.
        EXPECT_EQ(*anchor, bounds_of(w, target));
    }
    EXPECT_TRUE(bounds_of(w, "start-tasks").contains(bounds_of(w, "task-logo").center()));
    EXPECT_TRUE(bounds_of(w, "start-new").contains(bounds_of(w, "preset-custom").center()));
    // The sum is 60, so the grid has to begin at least that far below the header. The gap stays
    // outside the box that the tour points at.
    EXPECT_GE(bounds_of(w, "start-tasks").top(), bounds_of(w, "start-header").bottom() + 28 + 20 + 12);
}

TEST_F(StartHome, TheTemplatesPageListsTheTemplatesAsTiles) {
    // The template shares its counter with the size tile preset-hd. That tile is absent from this
    // page, so the single run counted below can come from the template alone.
    content.template_items = {testing::counted_item("title", "Title", "A big title.", "icons/type.svg", size_runs)};
    gui::Window& w = show();
    settle(w);
    click(w, "nav-Templates");
    EXPECT_EQ(w.find("preset-hd"), nullptr);
    click(w, "preset-title");
    EXPECT_EQ(*size_runs, 1);
    EXPECT_EQ(w.find("start-search"), nullptr);
}

TEST_F(StartHome, TheHomePageLooksAsBefore) {
    content.samples.resize(6);
    gui::Window& w = show({1200, 760});
    settle(w);
    gui::testing::expect_window_matches_golden(w, KINEMA_GOLDEN "/start_home.png", 2);
}

}  // namespace
}  // namespace shell::home::view
