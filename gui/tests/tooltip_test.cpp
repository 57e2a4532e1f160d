// Tooltips: shown after the pointer rests on an element, hidden by a press on it until the
// pointer has left it.

#include <chrono>

#include "gui_fixture.hpp"

namespace {

using namespace gui;
using gui::testing::GuiTest;
using gui::testing::Sketch;
namespace drive = gui::testing;

class TooltipTest : public GuiTest {
protected:
    // A window with a target that has a tooltip and an inner part that stops the presses
    // it gets, beside free space.
    Window& open_target() {
        return open([](Window&, Context<Sketch>&) -> AnyElement {
            return div().size_full().p(20).child(
                div()
                    .id("target")
                    .size(80)
                    .tooltip([](Window&, App& a) -> AnyView {
                        return a.new_entity<Sketch>([](Context<Sketch>&) {
                            return Sketch{
                                [](Window&, Context<Sketch>&) -> AnyElement { return div().id("tip").child("Tip"); }};
                        });
                    })
                    .child(div().id("inner").size(20).on_mouse_down(
                        MouseButton::Left, [](const MouseDownEvent&, Window&, App& a) { a.stop_propagation(); })));
        });
    }

    bool tip_within(Window& w, std::chrono::milliseconds wait) {
        return app.run_until([&] { return w.find("tip") != nullptr; }, wait);
    }

    // Longer than the delay before a tooltip shows.
    static constexpr std::chrono::milliseconds kPastDelay{900};
    static constexpr std::chrono::seconds kShows{3};
};

TEST_F(TooltipTest, APressHidesTheTooltipUntilThePointerHasLeftTheElement) {
    struct Case {
        const char* what;
        MouseButton button;
        const char* pressed;  // the element pressed
        bool shown_before;  // pressed once the tooltip shows, else while it is pending
    };
    const Case cases[] = {
        {"left press on the shown tooltip's element", MouseButton::Left, "target", true},
        {"right press", MouseButton::Right, "target", true},
        {"press before the tooltip shows", MouseButton::Left, "target", false},
        {"press on an inner element that stops it", MouseButton::Left, "inner", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window& w = open_target();
        const Point at = bounds_of(w, c.pressed).center();
        drive::mouse_move(w, at);
        if (c.shown_before) {
            ASSERT_TRUE(tip_within(w, kShows));
        }
        drive::click(w, at, c.button);
        frame(w);
        EXPECT_EQ(w.find("tip"), nullptr);
        drive::mouse_move(w, bounds_of(w, "target").center() + Point{5, 5});
        EXPECT_FALSE(tip_within(w, kPastDelay)) << "came back while the pointer stayed on the element";

        drive::mouse_move(w, {300, 250});
        frame(w);
        drive::mouse_move(w, bounds_of(w, "target").center());
        EXPECT_TRUE(tip_within(w, kShows)) << "not shown again after leaving and resting on it";
    }
}

TEST_F(TooltipTest, APressElsewhereLeavesTheElementsTooltipToShowAgain) {
    Window& w = open_target();
    drive::mouse_move(w, {300, 250});
    drive::click(w, {300, 250});
    drive::mouse_move(w, bounds_of(w, "target").center());
    EXPECT_TRUE(tip_within(w, kShows));
}

}  // namespace
