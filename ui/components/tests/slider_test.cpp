/*
 * Drives a slider by pointer, keys and typed text and checks the values it reports, along with the
 * knob, fill, mark and text it paints. The view is built from the fixture's `value`; the handler
 * made by `following` records a report, stores it in `value` and asks for a refresh, so the next
 * frame shows it. Tests therefore run a frame between an event and whatever depends on its result.
 * `Watch` wraps the slider and marks the time in which it is laid out, which lets the handler
 * notice a report made during that pass.
 */
#include "ui/components/slider.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "event_driver.hpp"
#include "gui-kit/root.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"
#include "ui/widget_strings.hpp"

namespace ui::components::slider {
namespace {

using gui::AnyElement;
namespace drive = gui::testing;

// Lays out its child with `inside` set, to tell what runs while a frame is being built.
class Watch final : public gui::Element {
public:
    // Owns the child but merely borrows the flag, which must outlive the element; `show` passes
    // the fixture's `building`.
    Watch(AnyElement child, bool& inside) : child_(std::move(child)), inside_(inside) {}
    gui::LayoutId request_layout(gui::Window& w, gui::App& a) override {
        // Just the layout request is bracketed. A change reported during prepaint or paint would
        // find the flag false.
        inside_ = true;
        const gui::LayoutId id = child_.request_layout(w, a);
        inside_ = false;
        return id;
    }
    void prepaint(gui::Bounds b, gui::Window& w, gui::App& a) override { child_.prepaint(b, w, a); }
    void paint(gui::Bounds b, gui::Window& w, gui::App& a) override { child_.paint(b, w, a); }

private:
    AnyElement child_;
    bool& inside_;
};

// The view is rebuilt from these members, so whatever has to last from one frame to the next lives
// here and not in the slider.
class SliderTest : public gui::testing::GuiTest {
protected:
    SliderTest() {
        gui_kit::init(app);
        ui::testing::use_test_icons(app);
    }

    // A window showing the slider `make` builds from the value, which follows every
    // reported change, above a focusable strip to click elsewhere.
    gui::Window& show(std::function<Slider(double)> make, double first) {
        // Set before the window opens, since the first frame is already built from it.
        value = first;
        // The closure takes over `make`, because the view is built again after `show` has
        // returned.
        return open([this, make = std::move(make)](gui::Window&, gui::Context<gui::testing::Sketch>&) -> AnyElement {
            return gui::div()
                .size_full()
                .p(20)
                .flex_col()
                .gap(20)
                .on_key_down([this](const gui::KeyDownEvent& e, gui::Window&, gui::App&) {
                    passed_keys.push_back(e.keystroke.key);
                })
                .child(Watch(make(value), building))
                .child(gui::div().id("elsewhere").h(40).w_full().track_focus(elsewhere));
        });
    }

    ValueHandler<double> following() {
        return value_handler<double>([this](double v, gui::Window& w, gui::App&) {
            reported.push_back(v);
            // Kept until the test ends, as `building` itself is false again by the time a test can
            // look.
            if (building) reported_while_building = true;
            // Stored before the refresh, so that the frame it brings is built from the new value.
            value = v;
            w.refresh();
        });
    }

    // The point at `t` of the track's width, on its middle line.
    gui::Point on_track(gui::Window& w, float t) {
        // `t` is not limited to 0 to 1, and the result follows the track's current bounds, so it
        // has to be taken after layout.
        const gui::Bounds b = bounds_of(w, "track");
        return {b.left() + b.size.width * t, b.center().y};
    }
    void press(gui::Window& w, gui::Point at) {
        drive::mouse_down(w, at);
        // A frame between press and release lets the slider react to the press first; the test of
        // a release without one calls the driver directly.
        frame(w);
        drive::mouse_up(w, at);
        frame(w);
    }
    // Lets the double-click interval pass, so that the next press is a new one.
    void wait_out_double_click() {
        // The condition is never met, so this runs for the full time given: the platform's
        // interval and 50 ms more.
        app.run_until([] { return false; }, app.platform().double_click_interval() + std::chrono::milliseconds(50));
    }
    // Starts typing into the value box and replaces its text with `text`.
    void type_value(gui::Window& w, const std::string& text) {
        drive::click(w, bounds_of(w, "value").center());
        // The click swaps the value text for an edit box, which has to be built before it can
        // receive the typing.
        frame(w);
        drive::type(w, text);
    }

    double value = 0;
    std::vector<double> reported;
    std::vector<std::string> passed_keys;
    bool building = false;
    bool reported_while_building = false;
    // Held here so that each rebuilt strip tracks the same handle.
    gui::FocusHandle elsewhere = app.focus_handle();
};

TEST_F(SliderTest, APressReportsTheSnappedValueUnderThePointerOnce) {
    gui::Window& w =
        show([&](double v) { return Slider("opacity", "Opacity", v, 0, 100).step(1).on_change(following()); }, 50);
    // 0.254 of 0 to 100 is 25.4, which a step of 1 snaps to 25.
    press(w, on_track(w, 0.254f));
    EXPECT_EQ(reported, (std::vector<double>{25}));
    // Without the pause the second press would count as a double click, which restores the default
    // instead of choosing the pressed position.
    wait_out_double_click();
    press(w, on_track(w, 0.254f));
    EXPECT_EQ(reported, (std::vector<double>{25}));  // already shown: no change
    EXPECT_TRUE(w.find("track")->focused);
}

TEST_F(SliderTest, TheTrackCarriesTheValueAsANumber) {
    gui::Window& w = show([&](double v) { return Slider("x", "X", v, 0, 100).step(0.5).on_change(following()); }, 40);
    EXPECT_EQ(w.find("track")->numeric_value, std::optional<double>(40));
    drive::click(w, on_track(w, 0.1f));
    frame(w);
    // The click at a tenth gives 10 and one key step of 0.5 makes it 10.5.
    drive::key(w, "right");
    frame(w);
    EXPECT_EQ(w.find("track")->numeric_value, std::optional<double>(10.5));
    EXPECT_EQ(w.find("value")->numeric_value, std::nullopt);
}

TEST_F(SliderTest, DraggingFollowsThePointerAnywhereInTheWindowAndStopsAtTheEnds) {
    gui::Window& w = show([&](double v) { return Slider("size", "Size", v, 10, 90).on_change(following()); }, 50);
    // Halfway between 10 and 90 is 50, the value already shown, so the press reports nothing and
    // the list holds just the two ends reached by dragging.
    const gui::Point start = on_track(w, 0.5f);
    drive::mouse_down(w, start);
    frame(w);
    drive::mouse_move(w, {start.x + 1000, start.y + 150}, true);  // far right, below the slider
    frame(w);
    // Left of the window altogether: the drag must still be followed, and the value held at the
    // minimum of 10.
    drive::mouse_move(w, {-50, 5}, true);
    frame(w);
    drive::mouse_up(w, {-50, 5});
    frame(w);
    EXPECT_EQ(reported, (std::vector<double>{90, 10}));
    drive::mouse_move(w, on_track(w, 0.75f), true);  // released: the listeners are gone
    frame(w);
    EXPECT_EQ(reported.size(), 2u);
    // A press that began elsewhere drags nothing over the track.
    drive::mouse_down(w, bounds_of(w, "elsewhere").center());
    drive::mouse_move(w, on_track(w, 0.25f), true);
    frame(w);
    drive::mouse_up(w, on_track(w, 0.25f));
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(SliderTest, AReleaseWithNoFrameAfterThePressEndsTheDrag) {
    gui::Window& w =
        show([&](double v) { return Slider("size", "Size", v, 0, 100).step(1).on_change(following()); }, 50);
    drive::mouse_down(w, on_track(w, 0.3f));
    // The release comes before a frame has been built for the press, so the drag has to end
    // without help from that frame.
    drive::mouse_up(w, on_track(w, 0.3f));
    frame(w);
    frame(w);
    EXPECT_EQ(reported, (std::vector<double>{30}));
    drive::mouse_down(w, bounds_of(w, "elsewhere").center());
    frame(w);
    // The button is down again, but from a press on the strip. A drag left over from the first
    // press would report 80 here.
    drive::mouse_move(w, on_track(w, 0.8f), true);
    frame(w);
    drive::mouse_up(w, on_track(w, 0.8f));
    frame(w);
    EXPECT_EQ(reported, (std::vector<double>{30}));
}

TEST_F(SliderTest, ADoubleClickReportsThePressedPositionThenTheDefault) {
    gui::Window& w = show(
        [&](double v) { return Slider("gain", "Gain", v, 0, 10).default_value(5).step(1).on_change(following()); }, 2);
    const gui::Point at = on_track(w, 0.8f);
    press(w, at);
    // Follows at once and in the same place, so it is a double click: the first press gave 8, and
    // this one gives the default 5 rather than 8 again.
    press(w, at);
    EXPECT_EQ(reported, (std::vector<double>{8, 5}));
    drive::mouse_move(w, on_track(w, 0.1f), true);  // the second press started no drag
    frame(w);
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(SliderTest, AResetValueIsRestoredInsteadOfTheFillOrigin) {
    gui::Window& w = show(
        [&](double v) {
            // The default of 0 lies outside the range, so it can serve as the origin of the fill
            // but not as a value to return to; `reset_value` supplies 64 for that.
            return Slider("side", "Side", v, 16, 100).default_value(0).reset_value(64).step(1).on_change(following());
        },
        64);
    EXPECT_EQ(w.find("reset"), nullptr);  // at the reset value
    const gui::Point at = on_track(w, 0.25f);
    press(w, at);
    ASSERT_NE(w.find("reset"), nullptr);
    press(w, at);
    // A quarter of the way from 16 to 100 is 16 + 21 = 37; the double click then restores 64, not
    // 0.
    EXPECT_EQ(reported, (std::vector<double>{37, 64}));
}

TEST_F(SliderTest, WithTheStepForKeysOnlyKeysMoveFromAValueOffTheGrid) {
    gui::Window& w = show(
        [&](double v) {
            // The grid from 0.5 in steps of 1 has no point at 5. Keys are to add the step to the
            // value as it is, giving 6 and not a grid point such as 5.5 or 6.5.
            return Slider("len", "Length", v, 0.5, 10).step(1).keys_step_only(true).on_change(following());
        },
        5);
    drive::key(w, "tab");
    frame(w);
    drive::key(w, "right");
    frame(w);
    // Shift makes it ten steps, which would lead to 16, so the value stops at the maximum of 10.
    drive::key(w, "right", {.shift = true});
    frame(w);
    EXPECT_EQ(reported, (std::vector<double>{6, 10}));
}

TEST_F(SliderTest, KeysStepTheValueWhileTheTrackHasFocus) {
    // Captured by reference in the view, which lets the test change the step later without opening
    // another window.
    double step = 2;
    gui::Window& w =
        show([&](double v) { return Slider("blur", "Blur", v, 0, 100).step(step).on_change(following()); }, 50);
    drive::key(w, "tab");
    frame(w);
    ASSERT_TRUE(w.find("track")->focused);
    const gui::Modifiers shift{.shift = true};
    // Each row starts from the value the row before left. Shift multiplies the step by ten: 50 +
    // 10 * 2 is 70, and back again to 50.
    const struct {
        const char* key;
        gui::Modifiers modifiers;
        double after;
    } steps[] = {
        {"right", {}, 52},    {"up", {}, 54},      {"left", {}, 52}, {"down", {}, 50},
        {"right", shift, 70}, {"left", shift, 50}, {"end", {}, 100}, {"home", {}, 0},
    };
    for (const auto& s : steps) {
        drive::key(w, s.key, s.modifiers);
        frame(w);
        EXPECT_EQ(value, s.after) << s.key;
    }
    // The keys that step the value stay with the track, whereas the letter below goes on to the
    // parent.
    EXPECT_TRUE(passed_keys.empty());
    drive::key(w, "a", {}, "a");
    EXPECT_EQ(passed_keys, (std::vector<std::string>{"a"}));
    step = 0;
    frame(w);
    // Assigning to the local requests no frame, and the slider on screen keeps the step it was
    // built with until the view is built again.
    w.refresh();
    frame(w);
    reported.clear();
    // The value is 0 after the home key, so this is the key that would show a movement; down is
    // already at the minimum.
    drive::key(w, "right");
    drive::key(w, "down");
    EXPECT_TRUE(reported.empty());
}

TEST_F(SliderTest, ATypedValueIsSnappedToTheGridFromMinAndCommittedByEnter) {
    struct Case {
        double min, max, step, shown;
        const char* typed;
        std::vector<double> reported;
    };
    // For 1 the distance from min is 0.75, or 1.5 steps, rounded to 2: 0.25 + 2 * 0.5 = 1.25. For
    // 12 the maximum is reported although it is not on the grid. "*2" and "50%" work on the shown
    // 30, giving 60 and 15, and "*5" would be 150, so it is held at 100. Text without a number and
    // an unchanged number report nothing.
    const Case cases[] = {
        {0.25, 10, 0.5, 0.25, "1", {1.25}},  // the grid starts at min
        {0.25, 10, 0.5, 0.25, "0.5", {0.75}},  // half a step: away from zero
        {0.25, 10, 0.5, 0.25, "12", {10}},
        {0, 100, 0, 30, "*2", {60}},
        {0, 100, 0, 30, "*5", {100}},
        {0, 100, 0, 30, "50%", {15}},
        {0, 100, 0, 30, "20 px", {20}},
        {0, 100, 0, 30, "abc", {}},
        {0, 100, 0, 30, "30", {}},
    };
    for (const Case& c : cases) {
        reported.clear();
        gui::Window& w = show(
            [&](double v) {
                return Slider("x", "X", v, c.min, c.max).step(c.step).unit("px").decimals(2).on_change(following());
            },
            c.shown);
        type_value(w, c.typed);
        EXPECT_EQ(w.find("value"), nullptr) << c.typed;  // the box replaces the value
        drive::key(w, "enter");
        frame(w);
        EXPECT_EQ(reported, c.reported) << c.typed;
        EXPECT_NE(w.find("value"), nullptr) << c.typed;  // editing ended, number or not
        // `passed_keys` is not cleared between cases, so an enter let through in an earlier case
        // would be counted here too.
        EXPECT_EQ(std::count(passed_keys.begin(), passed_keys.end(), "enter"), 0) << c.typed;
    }
}

TEST_F(SliderTest, EscapeDropsTheTypedValue) {
    gui::Window& w = show([&](double v) { return Slider("x", "X", v, 0, 100).on_change(following()); }, 30);
    type_value(w, "75");
    drive::key(w, "escape");
    frame(w);
    EXPECT_TRUE(reported.empty());
    EXPECT_NE(w.find("value"), nullptr);
    EXPECT_EQ(std::count(passed_keys.begin(), passed_keys.end(), "escape"), 0);
}

TEST_F(SliderTest, ClickingElsewhereCommitsTheTypedValueOnceTheFrameIsBuilt) {
    gui::Window& w = show([&](double v) { return Slider("x", "X", v, 0, 100).on_change(following()); }, 30);
    type_value(w, "42");
    // The press takes focus from the edit box, and that has to commit the text just as enter does.
    drive::click(w, bounds_of(w, "elsewhere").center());
    frame(w);
    EXPECT_EQ(reported, (std::vector<double>{42}));
    // The handler changes state the view is built from, so it must not run while the view is being
    // laid out.
    EXPECT_FALSE(reported_while_building);
    EXPECT_NE(w.find("value"), nullptr);
    // Another frame, to show that the commit is not repeated when the view is built again.
    frame(w);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(SliderTest, TheResetButtonShowsWhileThePointerIsOverASliderAwayFromItsDefault) {
    gui::Window& w =
        show([&](double v) { return Slider("x", "X", v, 0, 100).default_value(50).on_change(following()); }, 20);
    const gui::ElementRecord* reset = w.find("reset");
    ASSERT_NE(reset, nullptr);
    // Away from the default the button is part of the layout at once, but it stays hidden until
    // the pointer is over the slider.
    EXPECT_FALSE(reset->visible);
    EXPECT_EQ(reset->role, "button");
    EXPECT_EQ(reset->label, widget_strings().reset);
    // The button becomes visible by hovering, so this has to come before the click on it.
    drive::mouse_move(w, on_track(w, 0.9f));
    frame(w);
    EXPECT_TRUE(w.find("reset")->visible);
    drive::click(w, bounds_of(w, "reset").center());
    frame(w);
    EXPECT_EQ(reported, (std::vector<double>{50}));
    EXPECT_EQ(w.find("reset"), nullptr);  // at the default now
}

TEST_F(SliderTest, TheValueIsWrittenWithItsUnitAndShownClampedOnTheTrack) {
    const std::string hint(widget_strings().number_entry_hint);
    const struct {
        double value;
        std::uint16_t decimals;
        std::optional<std::string> unit;
        const char* text;
        float knob;
    } cases[] = {
        {12.5, 2, "px", "12.5 px", 0.125f},
        {-0.3, 0, std::nullopt, "0", 0},
        {150, 1, "%", "150 %", 1},
    };
    for (const auto& c : cases) {
        gui::Window& w = show(
            [&](double v) {
                Slider s("x", "X", v, 0, 100);
                if (c.unit) s.unit(*c.unit);
                return std::move(s).decimals(c.decimals);
            },
            c.value);
        EXPECT_EQ(w.find("value")->label, hint + ": " + c.text);
        const gui::Bounds track = bounds_of(w, "track");
        std::optional<gui::Bounds> knob;  // the round one, painted last
        // Searches the whole window, because a knob 16 wide centred on an end of the track reaches
        // 8 beyond it.
        for (const gui::QuadPrimitive& q : ui::testing::painted_in<gui::QuadPrimitive>(w, {{0, 0}, {400, 300}})) {
            if (q.radii.top_left == 9999) knob = q.bounds;
        }
        ASSERT_TRUE(knob.has_value()) << c.text;
        EXPECT_EQ(knob->size, (gui::Size{16, 16}));
        EXPECT_NEAR(knob->center().x, track.left() + track.size.width * c.knob, 0.5f) << c.text;
    }
}

TEST_F(SliderTest, ThePlainFillGrowsFromTheDefaultMarkTowardsTheValue) {
    const Palette& p = current_palette(app);
    const struct {
        TrackStyle style;
        double value, default_value;
        // Shares of the track's width, left end first; an empty one means that nothing of the kind
        // may be painted.
        std::optional<std::pair<float, float>> fill;
        std::optional<float> mark;
    } cases[] = {
        {TrackStyle::Plain, 25, 50, std::pair{0.25f, 0.5f}, 0.5f},
        {TrackStyle::Plain, 75, 50, std::pair{0.5f, 0.75f}, 0.5f},
        {TrackStyle::Plain, 75, 0, std::pair{0.0f, 0.75f}, std::nullopt},
        {TrackStyle::Temperature, 75, 50, std::nullopt, 0.5f},
        {TrackStyle::Tint, 75, 100, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // No handler is attached, since only the painting matters here.
        gui::Window& w =
            show([&](double v) { return Slider("x", "X", v, 0, 100).default_value(c.default_value).track(c.style); },
                 c.value);
        const gui::Bounds track = bounds_of(w, "track");
        std::optional<gui::Bounds> fill, mark;
        bool gradient = false;
        for (const gui::QuadPrimitive& q : ui::testing::painted_in<gui::QuadPrimitive>(w, track)) {
            // The parts are told apart by colour: the fill has the secondary text colour and the
            // mark the strong border colour.
            if (q.background == gui::Fill::solid(p.text_secondary)) fill = q.bounds;
            if (q.background == gui::Fill::solid(p.border_strong)) mark = q.bounds;
            gradient = gradient || q.background.kind == gui::Fill::Kind::Gradient;
        }
        const auto x = [&](float t) { return track.left() + track.size.width * t; };
        // Presence is compared first, because the position check below is skipped when either side
        // is missing. With value 25 and default 50 the fill runs from 0.25 to 0.5, and a default
        // at either end of the range has no mark.
        EXPECT_EQ(fill.has_value(), c.fill.has_value());
        if (fill && c.fill) {
            EXPECT_NEAR(fill->left(), x(c.fill->first), 0.5f);
            EXPECT_NEAR(fill->right(), x(c.fill->second), 0.5f);
        }
        EXPECT_EQ(mark.has_value(), c.mark.has_value());
        if (mark && c.mark) {
            EXPECT_NEAR(mark->left(), x(*c.mark), 0.5f);
        }
        EXPECT_EQ(gradient, c.style != TrackStyle::Plain);
    }
}

TEST_F(SliderTest, WithoutOnChangeNoGestureChangesAnything) {
    gui::Window& w = show([&](double v) { return Slider("x", "X", v, 0, 100).default_value(10).step(1); }, 30);
    press(w, on_track(w, 0.9f));
    // Together with the press before it this is a double click, which would otherwise restore the
    // default of 10.
    press(w, on_track(w, 0.9f));
    drive::key(w, "end");
    type_value(w, "80");
    drive::key(w, "enter");
    frame(w);
    EXPECT_EQ(value, 30);
    // Read from the screen: a slider that kept a value of its own would show the typed 80 or
    // another number here.
    EXPECT_EQ(w.find("value")->label, std::string(widget_strings().number_entry_hint) + ": 30");
}

}  // namespace
}  // namespace ui::components::slider
