/*
 * Checks a titled section whose header folds and unfolds its rows. Each window draws what a
 * builder closure returns, and a fresh Section is made for every frame, so the fold survives in
 * state kept outside that object unless the caller passes `open` or a toggle handler. Toggles and
 * resets are noted in `seen`, along with keys that the section let pass to the div around it.
 * Header parts are found by path, such as "fill/header", after settling.
 */
#include "ui/components/section.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

#include "component_fixture.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"

namespace ui::components::section {
namespace {

using ui::testing::painted_as;

// Fixed at 20 high, so distances between rows can be checked exactly.
gui::AnyElement row(const char* id) { return gui::div().id(id).h(20); }

// One struct, so that `seen = {}` clears every count before the next case.
struct Recorded {
    int keys_outside = 0;
    std::vector<bool> toggles;
    int resets = 0;
};

class SectionWindow : public ui::testing::ComponentTest {
protected:
    // Opens a window drawing the section `make` builds each frame, in a 300 px column off the
    // window's edge, on a grey unlike the focus ring's colours.
    gui::Window& open_section(std::function<Section()> make) {
        return open([this, make](gui::Window&, auto&) {
            return gui::div()
                .size_full()
                .p(20)
                .bg(gui::rgb(0x808080))
                .on_key_down([this](const gui::KeyDownEvent&, gui::Window&, gui::App&) { ++seen.keys_outside; })
                .child(gui::div().w(300).child(make()));
        });
    }
    // The value received is the state asked for, so a click on an open section records false.
    ValueHandler<bool> record_toggle() {
        return value_handler<bool>([this](bool open, gui::Window&, gui::App&) { seen.toggles.push_back(open); });
    }
    Handler record_reset() {
        return handler([this](gui::Window&, gui::App&) { ++seen.resets; });
    }
    Recorded seen;
};

TEST_F(SectionWindow, StartsOpenAndTheHeaderFoldsAndUnfoldsIt) {
    gui::Window& w = open_section([] { return Section("fill", "Fill").row(row("opacity")); });
    settle(w);
    const gui::ElementRecord* header = w.find("fill/header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->role, "button");
    EXPECT_EQ(header->label, "Fill");
    EXPECT_TRUE(header->expanded);
    EXPECT_FLOAT_EQ(header->bounds.size.height, 36);
    EXPECT_FLOAT_EQ(bounds_of(w, "opacity").top() - header->bounds.bottom(), 2);
    EXPECT_FLOAT_EQ(bounds_of(w, "opacity").left() - header->bounds.left(), 16);

    click_on(w, "fill/header");
    EXPECT_EQ(w.find("opacity"), nullptr);
    EXPECT_FALSE(w.find("fill/header")->expanded);
    EXPECT_FLOAT_EQ(bounds_of(w, "fill").size.height, 36 + 1);  // the header and the bottom line

    click_on(w, "fill/header");
    EXPECT_NE(w.find("opacity"), nullptr);
}

TEST_F(SectionWindow, AnOpenSectionWithoutRowsStillHasItsBodyPadding) {
    gui::Window& w = open_section([] { return Section("empty", "Empty"); });
    settle(w);
    EXPECT_FLOAT_EQ(bounds_of(w, "empty").size.height, 36 + 16 + 1);
}

TEST_F(SectionWindow, ACallersOpenValueAndToggleHandlerOverrideTheKeptState) {
    struct Case {
        std::optional<bool> open;
        bool handler;
        bool rows_after_click;
        std::vector<bool> reported;
    };
    // A click asks for the opposite of what is shown. Without a handler it flips the kept state,
    // yet an `open` of false still wins on the next frame. With a handler the section just reports
    // false and stays open, because the handler here does no more than record.
    const Case cases[] = {
        {false, false, false, {}},  // the kept state changes, the display follows `open`
        {std::nullopt, true, true, {false}},  // the handler decides; the kept state stays open
        {true, true, true, {false}},
    };
    for (const Case& c : cases) {
        seen = {};
        // Each case needs its own window: the first leaves its kept state changed, and the second
        // expects rows to show from an untouched one.
        gui::Window& w = open_section([&] {
            Section s = Section("stroke", "Stroke").row(row("width"));
            if (c.open) s.open(*c.open);
            if (c.handler) s.on_toggle(record_toggle());
            return s;
        });
        settle(w);
        click_on(w, "stroke/header");
        settle(w);
        EXPECT_EQ(w.find("width") != nullptr, c.rows_after_click) << c.open.value_or(-1) << c.handler;
        EXPECT_EQ(seen.toggles, c.reported);
    }
}

TEST_F(SectionWindow, AdvancedRowsFollowTheRowsOnlyInAdvancedMode) {
    gui::Window& w = open_section([] {
        // The advanced rows are handed over in both modes; the section decides whether to draw
        // them.
        return Section("text", "Text").row(row("size")).advanced_row(row("kerning")).advanced_row(row("baseline"));
    });
    settle(w);
    EXPECT_NE(w.find("size"), nullptr);
    EXPECT_EQ(w.find("kerning"), nullptr);

    // Set on the app and not on the section, so the open window picks it up through the pump and
    // settle that follow.
    set_advanced_mode(true, app);
    gui::testing::pump();
    settle(w);
    ASSERT_NE(w.find("kerning"), nullptr);
    EXPECT_FLOAT_EQ(bounds_of(w, "kerning").top(), bounds_of(w, "size").bottom() + 8);
    EXPECT_GT(bounds_of(w, "baseline").top(), bounds_of(w, "kerning").top());

    click_on(w, "text/header");  // folded: no rows of either kind
    EXPECT_EQ(w.find("size"), nullptr);
    EXPECT_EQ(w.find("kerning"), nullptr);
}

TEST_F(SectionWindow, EnterOrSpaceWithoutModifiersToggleFromTheKeyboardOnly) {
    // The handler only records, so the section stays open and every press starts from the same
    // state.
    gui::Window& w = open_section([this] { return Section("blur", "Blur").on_toggle(record_toggle()); });
    settle(w);
    gui::testing::key(w, "tab");
    settle(w);
    ASSERT_TRUE(w.find("blur/header")->focused);

    struct Press {
        const char* key;
        gui::Modifiers modifiers;
        bool toggles;
    };
    gui::Modifiers shift;
    shift.shift = true;
    gui::Modifiers control;
    control.control = true;
    // A modifier turns enter or space into an ordinary key: it is not handled and goes on to the
    // outer div, as does "a".
    const Press presses[] = {
        {"enter", {}, true}, {"space", {}, true}, {"enter", shift, false}, {"space", control, false}, {"a", {}, false},
    };
    for (const Press& p : presses) {
        seen = {};
        gui::testing::key(w, p.key, p.modifiers);
        EXPECT_EQ(seen.toggles.size(), p.toggles ? 1u : 0u) << p.key;
        EXPECT_EQ(seen.keys_outside, p.toggles ? 0 : 1) << p.key;  // a handled key goes no further
    }
}

TEST_F(SectionWindow, OnlyKeyboardFocusShowsTheRings) {
    gui::Window& w = open_section([] { return Section("mask", "Mask"); });
    settle(w);
    const Palette& p = current_palette(app);
    const gui::Bounds header = bounds_of(w, "mask/header");
    const gui::Hsla grey = gui::rgb(0x808080);
    const auto above = [&](float by) { return gui::Point{header.center().x, header.top() - by}; };

    click_on(w, "mask/header");  // folds, and focus stays where it was
    EXPECT_FALSE(w.find("mask/header")->focused);
    // Were a ring drawn, its inner band would show here instead of grey.
    EXPECT_TRUE(painted_as(w.render_image(), above(1), grey, grey));

    gui::testing::key(w, "tab");
    settle(w);
    const gui::BgraImage img = w.render_image();
    // Three depths outward: an inner band in the background colour at 1, the ring itself at 3, and
    // plain grey again by 5.
    EXPECT_TRUE(painted_as(img, above(1), p.background, grey));
    EXPECT_TRUE(painted_as(img, above(3), p.focus_ring, grey));
    EXPECT_TRUE(painted_as(img, above(5), grey, grey));
}

TEST_F(SectionWindow, TheResetButtonShowsOverTheHeaderAndDoesNotFold) {
    gui::Window& w =
        open_section([this] { return Section("shadow", "Shadow").row(row("angle")).on_reset(record_reset()); });
    settle(w);
    const gui::ElementRecord* reset = w.find("shadow/header/reset");
    ASSERT_NE(reset, nullptr);
    // The button has a record before it is shown, so `visible` has to be checked and not just its
    // presence.
    EXPECT_FALSE(reset->visible);
    EXPECT_EQ(reset->label, "Reset");
    EXPECT_FLOAT_EQ(reset->bounds.size.height, 24);

    gui::testing::mouse_move(w, bounds_of(w, "shadow/header").center());
    settle(w);
    EXPECT_TRUE(w.find("shadow/header/reset")->visible);

    // The button lies within the header, so its click must not pass on as a fold.
    click_on(w, "shadow/header/reset");
    settle(w);
    EXPECT_EQ(seen.resets, 1);
    EXPECT_NE(w.find("angle"), nullptr);  // still open

    // The column spans 20 to 320 across, so x = 390 is off the header.
    gui::testing::mouse_move(w, {390, 290});
    settle(w);
    EXPECT_FALSE(w.find("shadow/header/reset")->visible);
}

TEST_F(SectionWindow, HeaderItemsFollowTheTitleAndAClickOnThemDoesNotFold) {
    int clicks = 0;
    gui::Window& w = open_section([&clicks] {
        return Section("blur", "Blur")
            .row(row("radius"))
            .header_item(gui::div().id("on").w(20).h(20).on_click(
                [&clicks](const gui::ClickEvent&, gui::Window&, gui::App&) { ++clicks; }))
            .header_item(row("off"));
    });
    settle(w);
    const gui::Bounds on = bounds_of(w, "blur/header/on");
    EXPECT_FLOAT_EQ(bounds_of(w, "blur/header/off").left() - on.right(), 4);
    // The last item keeps the same 16 from the right edge as the rows keep from the left.
    EXPECT_FLOAT_EQ(bounds_of(w, "blur/header").right() - bounds_of(w, "blur/header/off").right(), 16);

    click_on(w, "blur/header/on");
    settle(w);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(w.find("radius"), nullptr);  // still open
}

TEST_F(SectionWindow, WithAHintTheTitleIsCutAndTheTooltipShowsBoth) {
    gui::Window& w = open_section([] { return Section("plain", "Plain"); });
    settle(w);
    EXPECT_NE(w.find("plain/header/title"), nullptr);
    gui::Window& hinted = open_section([] { return Section("hinted", "Hinted").hint("Shown on hover"); });
    settle(hinted);
    // With a hint the title loses its own element, but the header's label still holds the full
    // text.
    EXPECT_EQ(hinted.find("hinted/header/title"), nullptr);
    EXPECT_EQ(hinted.find("hinted/header")->label, "Hinted");

    // Resting on the header shows a card with the title and the hint.
    const std::size_t texts_before = ui::testing::painted_in<gui::TextPrimitive>(hinted, {{0, 0}, {400, 300}}).size();
    // The painted texts have to be counted before this move; taken later, the count might include
    // the card, and the difference of 2 would be lost.
    gui::testing::mouse_move(hinted, bounds_of(hinted, "hinted/header").center());
    ASSERT_TRUE(app.run_until([&] { return hinted.tooltip().has_value(); }, std::chrono::seconds(3)));
    settle(hinted);
    EXPECT_EQ(ui::testing::painted_in<gui::TextPrimitive>(hinted, {{0, 0}, {400, 300}}).size(), texts_before + 2);
}

}  // namespace
}  // namespace ui::components::section
