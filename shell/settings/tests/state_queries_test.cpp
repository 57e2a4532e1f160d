// The tour queries read their global without making it; ending a tour that does not run
// leaves no trace, not even a redraw.
#include "shell/settings/state_queries.hpp"

#include <gtest/gtest.h>

#include "gui/element/div.hpp"
#include "gui_fixture.hpp"

namespace shell {
namespace {

class StateQueries : public gui::testing::GuiTest {
protected:
    // A window with its first frame drawn.
    void open_counting() { window = &open([](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::div(); }); }
    bool redraw_due() {
        const bool due = window->dirty();
        frame(*window);
        return due;
    }
    gui::Window* window = nullptr;
};

TEST_F(StateQueries, EndingATourThatDoesNotRunChangesNothing) {
    open_counting();
    tour::end_tour(app);
    EXPECT_FALSE(redraw_due());
    EXPECT_FALSE(app.has_global<tour::TourState>());
    EXPECT_EQ(tour::current_tour(app), std::nullopt);
}

TEST_F(StateQueries, ARunningTourIsNamedMarkedAndEndedOnce) {
    open_counting();
    tour::start_tour(app, {"logo", "Make a logo", {{"text", "Type a name"}, {"play", "Play it"}}, {}});
    EXPECT_EQ(tour::current_tour(app), "logo");
    EXPECT_TRUE(redraw_due());

    tour::mark_tour_step(app, "logo", "play");
    tour::mark_tour_step(app, "other", "text");  // another tour: not marked
    EXPECT_EQ(app.try_global<tour::TourState>()->tour->done, (std::set<std::string, std::less<>>{"play"}));

    tour::end_tour(app);
    EXPECT_EQ(tour::current_tour(app), std::nullopt);
    EXPECT_TRUE(redraw_due());
    tour::end_tour(app);  // the second finds none
    EXPECT_FALSE(redraw_due());
}

}  // namespace
}  // namespace shell
