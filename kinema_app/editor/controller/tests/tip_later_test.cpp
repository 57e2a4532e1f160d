/*
 * Checks that a tip handed over with a delay becomes the tour's single step once the delay ends,
 * and that nothing shows when the tour or the window has gone by then. The fixture keeps an open
 * window and a tour entity; the tests pass weak references to the tour and run the app's loop so
 * that the delays can end.
 */
#include "editor/controller/tip_later.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gui/element/div.hpp"
#include "gui_fixture.hpp"

namespace editor::controller {
namespace {

using namespace std::chrono_literals;
using ui::components::tour::Tour;
using ui::components::tour::TourStep;

class TipLaterTest : public gui::testing::GuiTest {
protected:
    TipLaterTest() {
        window =
            open([](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::div().size_full(); }).handle();
        tour = app.new_entity<Tour>([](gui::Context<Tour>& cx) { return Tour(cx); });
    }
    // The title of the step the tour shows; none while idle.
    std::optional<std::string> shown() {
        const Tour& t = app.read(*tour);
        if (!t.current()) return std::nullopt;
        return t.steps()[*t.current()].title;
    }
    // The condition never holds, so the loop runs its full 100 ms, ten times the 10 ms delay of
    // the tips that must be dropped.
    void idle() {
        (void)app.run_until([] { return false; }, 100ms);
    }

    gui::WindowHandle window;
    std::optional<gui::Entity<Tour>> tour;
};

TEST_F(TipLaterTest, ShowsEachTipWhenItsDelayEndsTheLaterReplacingTheEarlier) {
    show_tip_later(app, window, tour->downgrade(), TourStep{"viewer", "First", "a"}, 10ms);
    show_tip_later(app, window, tour->downgrade(), TourStep{"presets", "Second", "b"}, 60ms);
    // Nothing may show before the loop has run, however short the delay.
    EXPECT_EQ(shown(), std::nullopt);
    ASSERT_TRUE(app.run_until([&] { return shown() == "First"; }, 5s));
    ASSERT_TRUE(app.run_until([&] { return shown() == "Second"; }, 5s));
    EXPECT_EQ(app.read(*tour).steps().size(), 1u);
}

TEST_F(TipLaterTest, DropsTheTipWhenTheTourOrTheWindowIsGone) {
    {
        const gui::Entity<Tour> gone = app.new_entity<Tour>([](gui::Context<Tour>& cx) { return Tour(cx); });
        show_tip_later(app, window, gone.downgrade(), TourStep{"viewer", "First", "a"}, 10ms);
    }
    // The block has released its handle, so the delay ends with just a weak reference to that
    // tour.
    idle();
    show_tip_later(app, window, tour->downgrade(), TourStep{"viewer", "First", "a"}, 10ms);
    app.close_window(window);
    idle();
    EXPECT_EQ(shown(), std::nullopt);
}

}  // namespace
}  // namespace editor::controller
