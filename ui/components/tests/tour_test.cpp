/*
 * Runs the tour in fixture windows: a test opens one with `show`, usually hands steps to `start`,
 * sends keys, clicks or frames, and then checks the painted scene, the tour's state or the events
 * it emitted. The fixture holds one Tour entity that every window draws, so the tests that loop
 * over several cases close their window and pump before the next one. The window's content is
 * rebuilt from the fixture's fields, so a test moves or removes the target by setting a field and
 * calling `redraw`. `start` draws one frame itself, which tests that count draws have to include.
 */
#include "ui/components/tour.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "event_driver.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "test_icons.hpp"
#include "ui/fit.hpp"
#include "ui/palette.hpp"

namespace ui::components::tour {
namespace {

using gui::AnyElement;
using gui::Bounds;
using gui::Hsla;
using gui::Point;
namespace drive = gui::testing;

// Opaque, so that a translucent colour laid over it has one definite result; `painted` passes it
// on as the base.
const Hsla kBehind = gui::hsla(0.6f, 0.5f, 0.5f, 1);  // the window under the tour
const Hsla kTargetColour = gui::hsla(0.3f, 0.6f, 0.4f, 1);

// A window with a clickable backdrop on its right part, a focusable field, a clickable target holding
// the anchor "target", and the tour on top.
class TourTest : public gui::testing::GuiTest {
protected:
    TourTest() : field(app.focus_handle()) {
        ui::testing::use_test_icons(app);
        tour.emplace(app.new_entity<Tour>([](gui::Context<Tour>& cx) { return Tour(cx); }));
        // The subscription covers the entity rather than one run of the tour, so `emitted` goes on
        // growing across restarts until a test clears it.
        events = app.subscribe<TourEvent>(*tour, std::function<void(const TourEvent&, gui::App&)>(
                                                     [this](const TourEvent& e, gui::App&) { emitted.push_back(e); }));
    }

    gui::Window& show(gui::Size size = {1200, 800}) {
        // The builder captures `this` and reads `target` and `target_shown` when it runs, so one
        // window can show a moved or missing target later on.
        return open(
            [this](gui::Window&, gui::Context<gui::testing::Sketch>&) -> AnyElement {
                gui::Div root = gui::div().id("root").size_full().relative().bg(kBehind);
                // The backdrop spans x from 400 to 1200, clear of the default target, which ends
                // at x 180, so a click on one cannot count for the other.
                root.child(
                    gui::div()
                        .id("backdrop")
                        .absolute()
                        .left(400)
                        .top(0)
                        .w(800)
                        .h(800)
                        .on_click([this](const gui::ClickEvent&, gui::Window&, gui::App&) { ++backdrop_clicks; }));
                root.child(gui::div().id("field").absolute().left(0).top(0).size(10).track_focus(field));
                if (target_shown) {
                    root.child(
                        gui::div()
                            .id("target")
                            .absolute()
                            .left(target.left())
                            .top(target.top())
                            .w(target.size.width)
                            .h(target.size.height)
                            .bg(kTargetColour)
                            .on_click([this](const gui::ClickEvent&, gui::Window&, gui::App&) { ++target_clicks; })
                            .child(tour_anchor("target")));
                }
                // Added last so that the scrim and the card lie over the backdrop and the target.
                return std::move(root).child(*tour);
            },
            size);
    }

    void start(gui::Window& w, std::vector<TourStep> steps) {
        app.update(*tour, [&](Tour& t, gui::Context<Tour>& cx) { t.start(std::move(steps), w, cx); });
        frame(w);
    }

    // The page of the target changed: draw it again.
    void redraw(gui::Window& w) {
        // Setting a fixture field tells the window nothing, so it has to be marked for drawing
        // before the frame.
        w.refresh();
        frame(w);
    }

    const Tour& state() { return app.read(*tour); }

    static std::vector<TourStep> steps(std::initializer_list<const char*> anchors) {
        std::vector<TourStep> out;
        // The anchor name is also part of the title, and a name may repeat: "target" given three
        // times makes three steps at the same place.
        for (const char* a : anchors) out.push_back({a, std::string("Title ") + a, "Message"});
        return out;
    }

    static Point centre(const Bounds& b) { return b.center(); }

    // The painted colour at a point, against `c` laid over `kBehind`.
    static bool painted(gui::Window& w, Point at, Hsla c) {
        return ui::testing::painted_as(w.render_image(), at, c, kBehind);
    }
    // The alpha the card's background was painted with: its own, faded by the card's opacity.
    float card_opacity(gui::Window& w) {
        const Bounds card = bounds_of(w, "coach");
        // Exact bounds pick the background out of the other quads inside the card, such as those
        // of its buttons, which are smaller.
        for (const gui::QuadPrimitive& q : ui::testing::painted_in<gui::QuadPrimitive>(w, card)) {
            if (q.bounds == card) return q.background.color.a;
        }
        ADD_FAILURE() << "no card background";
        return -1;
    }

    gui::FocusHandle field;
    std::optional<gui::Entity<Tour>> tour;
    gui::Subscription events;
    std::vector<TourEvent> emitted;
    Bounds target{{100, 100}, {80, 40}};
    bool target_shown = true;
    int target_clicks = 0;
    int backdrop_clicks = 0;
};

TEST_F(TourTest, PlacesTheCardBesideTheTargetAndInsideTheWindow) {
    // The card goes to the right of the target, else to the left, else centred below, else centred
    // above. It keeps a gap of 16 px to the target and a margin of 8 px to the window's edge.
    struct Case {
        const char* what;
        gui::Size window;
        Bounds target;
        Point card;
    };
    // Traced with the 300 px wide card: a target ending at x 180 puts it at 180 + 16 = 196. One
    // ending at 980 would need 996 + 300 = 1296, past 1200, so the card goes to 900 - 16 - 300 =
    // 584. A target from 200 to 1000 leaves no room on either side, so the card is centred at 600
    // - 150 = 450, with its top at 140 + 16 = 156. The top of 494 above a target at 700 implies a
    // card height of 190, as 700 - 16 - 190 = 494.
    const Case cases[] = {
        {"right", {1200, 800}, {{100, 100}, {80, 40}}, {196, 100}},
        {"left when the right is short", {1200, 800}, {{900, 100}, {80, 40}}, {584, 100}},
        {"centred below", {1200, 800}, {{200, 100}, {800, 40}}, {450, 156}},
        {"centred above when below is short", {1200, 800}, {{200, 700}, {800, 40}}, {450, 494}},
        {"clamped to the left margin", {400, 300}, {{20, 20}, {100, 40}}, {8, 76}},
        {"clamped to the right and top", {400, 300}, {{300, 200}, {80, 40}}, {92, 8}},
        {"tiny window", {300, 200}, {{10, 10}, {50, 50}}, {8, 8}},
    };
    app.set_reduce_dizore(true);  // no rise: the card is in place at once
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target = c.target;
        gui::Window& w = show(c.window);
        start(w, steps({"target"}));
        const Bounds card = bounds_of(w, "coach");
        // The small windows show the clamping: 70 - 150 = -80 becomes the margin of 8, and 340 -
        // 150 = 190 becomes 400 - 300 - 8 = 92. In the 300 px window the right limit would be -8,
        // below the left margin; the left margin wins, so x is 8.
        EXPECT_FLOAT_EQ(card.left(), c.card.x);
        EXPECT_FLOAT_EQ(card.top(), c.card.y);
        EXPECT_FLOAT_EQ(card.size.width, 300);
        w.request_close();
        drive::pump();
    }
}

TEST_F(TourTest, OneStepTourCountsOneOfOneAndOffersDoneWithoutBack) {
    gui::Window& w = show();
    start(w, steps({"target"}));
    ASSERT_NE(w.find("tour-next"), nullptr);
    EXPECT_EQ(w.find("tour-next")->label, "Done");
    EXPECT_EQ(w.find("tour-skip")->label, "Skip tour");
    EXPECT_EQ(w.find("tour-back"), nullptr);

    const Bounds card = bounds_of(w, "coach");
    // Texts are collected in the order of the scene, so `texts[0]` is the step counter only as
    // long as the card paints it before its other texts.
    std::vector<gui::TextPrimitive> texts;
    for (const gui::Primitive& p : w.rendered_scene().primitives()) {
        if (const auto* t = std::get_if<gui::TextPrimitive>(&p); t && card.contains(t->origin)) texts.push_back(*t);
    }
    ASSERT_FALSE(texts.empty());
    const std::string line = "Step 1 of 1";
    EXPECT_EQ(texts[0].line.length, line.size());
    // Length and width together stand in for the string. The helper's result is the width rounded
    // up plus 1, so the raw width is treated the same way: 61.3 would be compared as 63.
    EXPECT_FLOAT_EQ(std::ceil(texts[0].line.width) + 1, fit::measure_text_width(line, w, 12, 600, 0));

    drive::click(w, centre(bounds_of(w, "tour-next")));
    frame(w);
    EXPECT_EQ(emitted, std::vector<TourEvent>{TourEvent::Finished});
    EXPECT_EQ(w.find("coach"), nullptr);
}

TEST_F(TourTest, ButtonsStepBackAndForthAndSkip) {
    gui::Window& w = show();
    // Three steps make step 1 a middle one, where the button says "Next"; on a last step it says
    // "Done".
    start(w, steps({"target", "target", "target"}));
    drive::click(w, centre(bounds_of(w, "tour-next")));
    frame(w);
    EXPECT_EQ(state().current(), 1u);
    EXPECT_EQ(w.find("tour-next")->label, "Next");
    drive::click(w, centre(bounds_of(w, "tour-back")));
    frame(w);
    EXPECT_EQ(state().current(), 0u);
    drive::click(w, centre(bounds_of(w, "tour-skip")));
    frame(w);
    EXPECT_EQ(state().current(), std::nullopt);
    EXPECT_EQ(emitted, std::vector<TourEvent>{TourEvent::Skipped});
}

TEST_F(TourTest, KeysMoveThroughTheTourAndStopThere) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, gui::Modifiers>> keys;
        std::optional<std::size_t> current;
        std::vector<TourEvent> emitted;
    };
    const gui::Modifiers none;
    gui::Modifiers shift;
    shift.shift = true;
    // Every case begins at step 0 of two, even when the case before left its tour running, because
    // a new start begins again. "enter" then "right" goes from 0 to 1 and then past the end, which
    // empties `current` and emits Finished; escape empties it too but emits Skipped.
    const std::vector<Case> cases = {
        {"left at the first step", {{"left", none}}, 0u, {}},
        {"right then left", {{"right", none}, {"left", none}}, 0u, {}},
        {"shift-enter like enter", {{"enter", shift}}, 1u, {}},
        {"enter past the last step", {{"enter", none}, {"right", none}}, std::nullopt, {TourEvent::Finished}},
        {"escape skips", {{"escape", none}}, std::nullopt, {TourEvent::Skipped}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared by all cases, so events of the previous case would otherwise be
        // compared again.
        emitted.clear();
        gui::Window& w = show();
        start(w, steps({"target", "target"}));
        for (const auto& [name, mods] : c.keys) {
            drive::key(w, name, mods);
            frame(w);
        }
        EXPECT_EQ(state().current(), c.current);
        EXPECT_EQ(emitted, c.emitted);
        w.request_close();
        drive::pump();
    }
}

TEST_F(TourTest, StartingWithNoStepsKeepsTheRunningTour) {
    gui::Window& w = show();
    start(w, steps({"target", "target"}));
    // Moves to step 1 first, so that an unwanted restart would show up as step 0.
    drive::key(w, "right");
    frame(w);
    start(w, {});
    EXPECT_EQ(state().current(), 1u);
    EXPECT_EQ(state().steps().size(), 2u);
    EXPECT_NE(w.find("coach"), nullptr);
}

TEST_F(TourTest, StepWithoutAnchorIsSkippedAfterFourDraws) {
    gui::Window& w = show();
    start(w, steps({"nowhere", "target"}));  // the first draw
    EXPECT_EQ(w.find("coach"), nullptr);
    frame(w);
    frame(w);
    // Three draws so far, the one in `start` and the two above, and the tour still waits at the
    // missing step.
    EXPECT_EQ(state().current(), 0u);
    frame(w);  // the fourth draw moves on
    EXPECT_EQ(state().current(), 1u);
    // The count starts afresh for the new step, so misses of one step are not charged to the next.
    EXPECT_EQ(state().misses(), 0u);
    frame(w);
    EXPECT_NE(w.find("coach"), nullptr);
    EXPECT_TRUE(emitted.empty());
}

TEST_F(TourTest, LastStepWithoutAnchorFinishesTheTour) {
    gui::Window& w = show();
    start(w, steps({"target", "nowhere"}));
    drive::key(w, "right");
    // Six frames are more than the four draws a step without an anchor is given. Running out on
    // the last step ends the tour as Finished, not as Skipped.
    for (int i = 0; i < 6; ++i) frame(w);
    EXPECT_EQ(state().current(), std::nullopt);
    EXPECT_EQ(emitted, std::vector<TourEvent>{TourEvent::Finished});
}

TEST_F(TourTest, TargetThatIsGoneCountsAsMissing) {
    gui::Window& w = show();
    start(w, steps({"target", "target"}));
    ASSERT_TRUE(tour_anchor_bounds(w, "target").has_value());
    target_shown = false;
    redraw(w);
    // Both steps use the lost anchor, so each has to run out of draws in turn. The loop stops as
    // soon as the window is clean; the limit of 30 keeps a tour that never settles from hanging
    // the test, and the last check then fails instead.
    for (int i = 0; i < 30 && w.dirty(); ++i) frame(w);
    // No card at the old place: the step was skipped, and the last one finished the tour.
    EXPECT_EQ(w.find("coach"), nullptr);
    EXPECT_FALSE(tour_anchor_bounds(w, "target").has_value());
    EXPECT_EQ(emitted, std::vector<TourEvent>{TourEvent::Finished});
    EXPECT_FALSE(w.dirty());  // and it stops asking for frames
}

TEST_F(TourTest, AnAnchorMissingFromTheLatestFrameIsNotFoundOutsideAFrameAndIsDropped) {
    gui::Window& w = show();
    ASSERT_TRUE(tour_anchor_bounds(w, "target").has_value());
    target_shown = false;
    redraw(w);  // one frame without the anchor
    EXPECT_FALSE(tour_anchor_bounds(w, "target").has_value());
    // The entry itself has to be erased, not just passed over by the lookup. The pointer can be
    // followed here because the anchor was found above.
    EXPECT_TRUE(app.try_global<TourAnchors>()->entries.empty());
}

TEST_F(TourTest, ClosingTheWindowDropsItsAnchors) {
    gui::Window& w = show();
    // Copied while the window exists, as `w` must not be used once it has been closed.
    const std::uint64_t id = w.handle().id;
    gui::Window& other = show();  // a second window keeps its own anchor
    ASSERT_EQ(app.try_global<TourAnchors>()->entries.size(), 2u);
    app.close_window(w.handle());
    // The window is gone at once; its anchors go when it is dropped, on a later turn.
    EXPECT_EQ(app.window(gui::WindowHandle{id}), nullptr);
    const auto& entries = app.try_global<TourAnchors>()->entries;
    // `entries` refers to the live container, so the condition sees the removal when it happens;
    // the wait gives up after one second.
    ASSERT_TRUE(app.run_until([&] { return entries.size() == 1u; }, std::chrono::milliseconds(1000)));
    EXPECT_EQ(entries.begin()->first.window, other.handle().id);
}

TEST_F(TourTest, ClicksReachTheTargetThroughTheHoleOnly) {
    gui::Window& w = show();
    start(w, steps({"target"}));
    drive::click(w, centre(target));
    EXPECT_EQ(target_clicks, 1);
    drive::click(w, {600, 600});  // dimmed
    // The card starts at x 196, as in the first placement case, so the click lands at x 446:
    // inside the card, which ends at 496, and beyond the backdrop's edge at 400. If it fell
    // through, the backdrop would count it.
    const Bounds card = bounds_of(w, "coach");
    drive::click(w, {card.left() + 250, card.top() + 30});  // the card's text, over the backdrop
    EXPECT_EQ(backdrop_clicks, 0);
    EXPECT_EQ(state().current(), 0u);
    EXPECT_TRUE(emitted.empty());

    drive::key(w, "escape");
    frame(w);
    // The same point as before, which shows that it was the scrim that held the earlier click
    // back.
    drive::click(w, {600, 600});
    EXPECT_EQ(backdrop_clicks, 1);  // no scrim once the tour ended
}

TEST_F(TourTest, DimsAroundTheHoleAndRingsIt) {
    gui::Window& w = show();
    start(w, steps({"target"}));
    const Palette& p = current_palette(app);
    EXPECT_TRUE(painted(w, {600, 600}, p.scrim));
    // Left of the target at the target's own height, so the scrim has to surround the hole on this
    // side as well.
    EXPECT_TRUE(painted(w, {50, 120}, p.scrim));
    EXPECT_TRUE(painted(w, centre(target), kTargetColour));
    EXPECT_TRUE(painted(w, {140, 97}, p.primary));  // the ring, 3 px above the target
}

TEST_F(TourTest, FocusGoesBackWhenTheTourEnds) {
    gui::Window& w = show();
    field.focus(w);
    frame(w);
    start(w, steps({"target"}));
    EXPECT_TRUE(w.find("tour")->focused);
    drive::key(w, "escape");
    frame(w);
    EXPECT_TRUE(w.find("field")->focused);
}

TEST_F(TourTest, StartingAgainWhileRunningStillGivesFocusBackToTheFirstHolder) {
    gui::Window& w = show();
    field.focus(w);
    frame(w);
    start(w, steps({"target"}));
    // The tour itself holds the focus by now. If this second start noted the current holder,
    // escape would give the focus to the tour and not to the field.
    start(w, steps({"target", "target"}));
    drive::key(w, "escape");
    frame(w);
    EXPECT_TRUE(w.find("field")->focused);
}

TEST_F(TourTest, FocusStaysWhenNothingHadItBefore) {
    gui::Window& w = show();
    start(w, steps({"target"}));
    drive::key(w, "escape");
    frame(w);
    EXPECT_FALSE(w.find("field")->focused);
    // With no earlier holder to return to, the tour's own handle keeps the focus after the end; it
    // is not cleared.
    ASSERT_TRUE(w.focused().has_value());
    EXPECT_EQ(w.focused()->id(), state().focus_handle().id());
}

TEST_F(TourTest, CardRisesIntoPlaceOrOnlyFadesWithReducedMotion) {
    const float solid = current_palette(app).raised.a;
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        app.set_reduce_dizore(reduced);
        gui::Window& w = show();
        // Taken before the fade can begin, so the time counted from here is never shorter than the
        // fade's age. Below 160 ms the fade is therefore certainly unfinished.
        const auto before_start = std::chrono::steady_clock::now();
        start(w, steps({"target"}));
        const float first = bounds_of(w, "coach").top();
        if (reduced) {
            EXPECT_FLOAT_EQ(first, 100);
        } else {
            // The rise begins at most 8 px below the final top of 100.
            EXPECT_GT(first, 100);
            EXPECT_LE(first, 108);
        }
        EXPECT_LT(card_opacity(w), solid);
        // 90 ms outlasts the 80 ms fade of reduced motion but not the full one of 160 ms; the
        // second wait below brings the total to at least 180 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(90));
        frame(w);
        if (reduced) {
            EXPECT_FLOAT_EQ(card_opacity(w), solid);  // 80 ms have passed
        } else {
            EXPECT_GT(card_opacity(w), 0);
            // Still fading in, unless the machine took the whole fade to draw a frame.
            if (std::chrono::steady_clock::now() - before_start < std::chrono::milliseconds(160)) {
                EXPECT_LT(card_opacity(w), solid);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(90));
            frame(w);
            EXPECT_FLOAT_EQ(card_opacity(w), solid);
        }
        EXPECT_FLOAT_EQ(bounds_of(w, "coach").top(), 100);
        EXPECT_FALSE(w.dirty());  // played once and holds
        w.request_close();
        drive::pump();
    }
}

TEST_F(TourTest, RingAndCardFollowTheTarget) {
    app.set_reduce_dizore(true);
    gui::Window& w = show();
    start(w, steps({"target"}));
    target = {{300, 400}, {80, 40}};
    redraw(w);  // this frame still shows the old place and notices the move
    frame(w);
    // Right of the moved target: 300 + 80 + 16 = 396. The ring is checked at the target's middle,
    // x 340, and 3 px above its top, y 397.
    EXPECT_FLOAT_EQ(bounds_of(w, "coach").left(), 396);
    EXPECT_FLOAT_EQ(bounds_of(w, "coach").top(), 400);
    EXPECT_TRUE(painted(w, {340, 397}, current_palette(app).primary));
    // Longer than the 80 ms fade, so a window that is still dirty afterwards cannot be put down to
    // the fade.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    frame(w);
    EXPECT_FALSE(w.dirty());  // the watcher asks for no more frames once it caught up
}

}  // namespace
}  // namespace ui::components::tour
