/*
 * Checks the title bar's layout, its window gestures and its painting. The fixture's `show` builds
 * a bar from a few options over a coloured root in an 800 by 200 window, and the tests send raw
 * mouse events at points or at the middle of named elements. The results are read from the window
 * itself: the number of window moves started, the maximised state and the rendered image. The move
 * count adds up over a window's life, so a test that needs a fresh count opens another window.
 */
#include "ui/chrome/title_bar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "event_driver.hpp"
#include "gui-kit/button.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"

namespace ui::chrome {
namespace {

namespace drive = gui::testing;
using gui::Point;

// Painted by the root beneath the bar and opaque, so a strip without a background of its own shows
// exactly this colour.
const gui::Hsla kBehind = gui::hsla(0.6f, 0.5f, 0.5f, 1);

// Tests fill this by position, so the order of the fields matters: `{false, false, true}` is an
// opaque bar without the usual controls and with a button in the centre.
struct Options {
    bool transparent = false;
    bool with_controls = true;
    bool button_in_centre = false;
};

class TitleBarTest : public ui::testing::ComponentTest {
protected:
    gui::Window& show(Options options = {}) {
        // The options are captured by value because the lambda builds the bar anew whenever the
        // window draws, which goes on after `show` has returned.
        gui::Window& w = open(
            [options](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
                TitleBar bar;
                bar.transparent(options.transparent);
                if (options.with_controls) {
                    bar.leading(gui_kit::Button("lead").label("Lead"))
                        .center(gui::div().id("centre").w(60).h(20))
                        .trailing({gui_kit::Button("trail").label("Trail"),
                                   components::menu::MenuItem::action("trail", "Trail", {})});
                }
                if (options.button_in_centre) bar.center(gui_kit::Button("centre-button").label("Centre"));
                return gui::div().size_full().bg(kBehind).child(std::move(bar));
            },
            {800, 200});
        settle(w);
        return w;
    }

    // A point in the leading holder, right of the leading controls.
    static Point empty_spot() { return {120, 24}; }

    // Both clicks go to the same point, so the second press counts 2. A later click at that point
    // could carry the count on, which is why callers choose a new one.
    void double_click(gui::Window& w, Point at) {
        drive::click(w, at);
        drive::click(w, at);
        frame(w);
    }
};

// The drag area has uneven insets, 12 on the left and 10 on the right (800 - 10 = 790). Its middle
// is therefore 401, not the window's 400. The lead button's middle at 24 is half the strip's
// height of 48.
TEST_F(TitleBarTest, LaysOutItsAreasAcrossTheTop) {
    gui::Window& w = show();
    const gui::Bounds strip = bounds_of(w, "title-bar");
    EXPECT_FLOAT_EQ(strip.top(), 0);
    EXPECT_FLOAT_EQ(strip.size.width, 800);
    EXPECT_FLOAT_EQ(strip.size.height, 48);
    EXPECT_FLOAT_EQ(bounds_of(w, "title-bar-leading").left(), 12);
    EXPECT_NEAR(bounds_of(w, "lead").center().y, 24, 1);
    // The leading and trailing sides share the room, so the centre sits in the middle of the
    // drag area (12 to 790).
    EXPECT_NEAR(bounds_of(w, "centre").center().x, (12 + 790) / 2.0f, 1);
    EXPECT_NEAR(bounds_of(w, "trail").right(), 790, 1);
}

TEST_F(TitleBarTest, InFullScreenTheLeftInsetIs8) {
    gui::Window& w = show();
    w.toggle_fullscreen();
    ASSERT_TRUE(w.is_fullscreen());
    // The inset is chosen when the bar is drawn, so the window is redrawn after the change of
    // state and before measuring.
    w.refresh();
    settle(w);
    EXPECT_FLOAT_EQ(bounds_of(w, "title-bar-leading").left(), 8);
}

TEST_F(TitleBarTest, ADragOf3PxFromAnEmptySpotMovesTheWindowOnce) {
    // One gesture and the number of window moves it should start. `moves` must hold at least one
    // point, as the release happens at its last one.
    struct Case {
        const char* what;
        const char* on;  // the press goes to the middle of this element, else to `press`
        Point press;
        std::vector<Point> moves;  // with the button held
        std::size_t want;
    };
    const Point at = empty_spot();
    // The threshold includes 3 px and measures the straight distance: the diagonal case moves 2.2
    // and 2.1, less than 3 on either axis, but the square root of 4.84 + 4.41 is about 3.04. Later
    // moves of the same press start nothing more, so the case with three moves still wants 1.
    const Case cases[] = {
        {"2.9 px stays", nullptr, at, {{at.x + 2.9f, at.y}}, 0},
        {"3 px moves", nullptr, at, {{at.x + 3, at.y}}, 1},
        {"diagonal 3 px moves", nullptr, at, {{at.x + 2.2f, at.y + 2.1f}}, 1},
        {"further moves start none", nullptr, at, {{at.x + 5, at.y}, {at.x + 40, at.y}, {at.x + 80, at.y}}, 1},
        {"the centre holder is empty", nullptr, {300, 40}, {{310, 40}}, 1},
        {"a press on a leading control", "lead", {}, {{500, 30}}, 0},
        {"a press on a trailing item", "trail", {}, {{400, 10}}, 0},
    };
    for (const Case& c : cases) {
        // A new window for the case starts its move count at 0; a shared one would carry over the
        // moves of earlier cases.
        gui::Window& w = show();
        const Point press = c.on ? bounds_of(w, c.on).center() : c.press;
        drive::mouse_move(w, press);
        drive::mouse_down(w, press);
        for (Point p : c.moves) drive::mouse_move(w, p, true);
        drive::mouse_up(w, c.moves.back());
        EXPECT_EQ(w.window_moves_started(), c.want) << c.what;
    }
}

// Both halves end with a held move 30 px from the press, far over the threshold, so only a press
// that was forgotten keeps the count at 0. The first is ended by the release, the second by a move
// that reports the button as up.
TEST_F(TitleBarTest, AReleaseOrAMoveWithoutTheButtonDisarms) {
    gui::Window& w = show();
    const Point at = empty_spot();
    drive::mouse_down(w, at);
    drive::mouse_move(w, {at.x + 2, at.y}, true);
    drive::mouse_up(w, {at.x + 2, at.y});
    drive::mouse_move(w, {at.x + 30, at.y}, true);  // a held move with no press behind it
    EXPECT_EQ(w.window_moves_started(), 0u);

    drive::mouse_down(w, at);
    drive::mouse_move(w, {at.x + 1, at.y});  // the button is not held
    drive::mouse_move(w, {at.x + 30, at.y}, true);
    EXPECT_EQ(w.window_moves_started(), 0u);
}

TEST_F(TitleBarTest, ADoubleClickOnAnEmptySpotMaximisesAndRestores) {
    gui::Window& w = show();
    // Each double click goes to a spot of its own, so that it counts from 1.
    double_click(w, empty_spot());
    EXPECT_TRUE(w.is_maximized());
    double_click(w, {300, 40});
    EXPECT_FALSE(w.is_maximized());

    // The window is in its restored state here, so a double click that slipped through a control
    // to the bar would maximise it and show up.
    double_click(w, bounds_of(w, "lead").center());
    EXPECT_FALSE(w.is_maximized());
    double_click(w, bounds_of(w, "trail").center());
    EXPECT_FALSE(w.is_maximized());

    // Only the click whose press counts 2 acts, so a triple click maximises once.
    for (int i = 0; i < 3; ++i) drive::click(w, {160, 10});
    frame(w);
    // Had the third press acted too, it would have toggled the window back and this would be
    // false.
    EXPECT_TRUE(w.is_maximized());
}

// The press on the button is followed by a held move of 10 px, enough to start a window move from
// an empty spot. The double click then checks the other gesture on the same control.
TEST_F(TitleBarTest, APressAControlInTheCentreClaimsNeitherMovesNorMaximises) {
    gui::Window& w = show({false, false, true});
    const Point at = bounds_of(w, "centre-button").center();
    drive::mouse_move(w, at);
    drive::mouse_down(w, at);
    drive::mouse_move(w, {at.x + 10, at.y}, true);
    drive::mouse_up(w, {at.x + 10, at.y});
    EXPECT_EQ(w.window_moves_started(), 0u);

    double_click(w, at);
    EXPECT_FALSE(w.is_maximized());
}

TEST_F(TitleBarTest, ATransparentStripKeepsItsBottomBorder) {
    const gui::Hsla background = gui_kit::color(app, "title_bar.background");
    const gui::Hsla border = gui_kit::color(app, "title_bar.border");
    // The usual controls are left out so that nothing covers the sampled column at x 400. The
    // samples lie inside the strip, in its last pixel row (47 to 48) and below it; only the first
    // may differ between the two runs.
    for (bool transparent : {false, true}) {
        gui::Window& w = show({transparent, false});
        const gui::BgraImage image = w.render_image();
        EXPECT_TRUE(ui::testing::painted_as(image, {400, 20}, transparent ? kBehind : background, kBehind))
            << transparent;
        EXPECT_TRUE(ui::testing::painted_as(image, {400, 47.5f}, border, kBehind)) << transparent;
        EXPECT_TRUE(ui::testing::painted_as(image, {400, 60}, kBehind, kBehind)) << transparent;
    }
}

TEST_F(TitleBarTest, WithoutControlsTheLeadingAreaIsEmptyAndPressesStillMove) {
    gui::Window& w = show({false, false});
    // With no controls the leading holder shrinks to nothing, yet a press at 200 must still count
    // as one on the bar.
    EXPECT_FLOAT_EQ(bounds_of(w, "title-bar-leading").size.width, 0);
    drive::mouse_down(w, {200, 24});
    drive::mouse_move(w, {210, 24}, true);
    EXPECT_EQ(w.window_moves_started(), 1u);
}

TEST_F(TitleBarTest, TrailingItemsThatDoNotFitMoveIntoTheMoreMenuFromTheStart) {
    gui::Window& w = open(
        [](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
            TitleBar bar;
            for (int i = 0; i < 6; ++i) {
                // The button and its menu item share an id and a label, since the item stands for
                // the button once that has moved into the menu.
                const std::string id = "t" + std::to_string(i);
                bar.trailing({gui_kit::Button(id).label("Trailing " + std::to_string(i)),
                              components::menu::MenuItem::action(id, "Trailing " + std::to_string(i), {})});
            }
            return gui::AnyElement(std::move(bar));
        },
        {420, 200});
    settle(w);
    const gui::ElementRecord* more = w.find("title-bar-trailing-more-button");
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->visible);
    // The right inset of 10 holds for the overflow button as well: 420 - 10 is 410, plus half a
    // pixel for rounding.
    EXPECT_LE(more->bounds.right(), 410.5f);
    // The last items stay, packed at the end; the first went.
    EXPECT_TRUE(w.find("t5")->visible);
    // An item that did not fit may be missing from the records or be there but hidden; either
    // counts as gone.
    EXPECT_FALSE(w.find("t0") != nullptr && w.find("t0")->visible);
}

TEST_F(TitleBarTest, TheMenuStripComesFirstInTheLeadingArea) {
    app.set_menus({{"File", false, {}}});
    gui::Window& w = open(
        [](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
            return TitleBar().menu_strip(MenuStrip()).leading(gui_kit::Button("lead").label("Lead"));
        },
        {800, 200});
    settle(w);
    // The strip takes the left inset of 12 itself, and the leading control starts after the File
    // button's right edge.
    EXPECT_FLOAT_EQ(bounds_of(w, "app-menu:0").left(), 12);
    EXPECT_GT(bounds_of(w, "lead").left(), bounds_of(w, "app-menu:0").right());
    // Opening a menu from the strip does not move the window.
    click_on(w, "app-menu:0");
    // This second press lands on the strip's own button and is dragged far past 3 px, so a count
    // of 0 shows that the strip keeps the press from the bar.
    drive::mouse_down(w, bounds_of(w, "app-menu:0").center());
    drive::mouse_move(w, {400, 100}, true);
    EXPECT_EQ(w.window_moves_started(), 0u);
}

}  // namespace
}  // namespace ui::chrome
