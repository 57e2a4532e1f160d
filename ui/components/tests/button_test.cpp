/*
 * Tests the button through a real window: each test opens one, drives it with mouse and key
 * events, and checks handler calls, focus, or what was painted. ButtonTest holds the shared parts:
 * show() lays the buttons out in a row, counting() gives a handler that counts activations, and
 * passed_keys records the keys the buttons let through. After an event that changes the look or
 * the focus, a test draws a frame before it reads the result.
 */
#include "ui/components/button.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "event_driver.hpp"
#include "gui-kit/theme.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "test_icons.hpp"
#include "ui/kbd.hpp"
#include "ui/palette.hpp"

namespace ui::components::button {
namespace {

using gui::AnyElement;
using gui::Hsla;
namespace drive = gui::testing;

const Hsla kBehind = gui::hsla(0.6f, 0.5f, 0.5f, 1);  // the window behind the buttons

class ButtonTest : public gui::testing::GuiTest {
protected:
    ButtonTest() { ui::testing::use_test_icons(app); }

    // A window with the buttons `make` builds each frame, in a row on `kBehind`.
    gui::Window& show(std::function<std::vector<AnyElement>()> make, float row_width = 560) {
        // The row is 560 wide by default with 20 px of padding, which leaves 520 for the buttons.
        // `make` runs again for each frame, so whatever it captures by reference must live as long
        // as frames are drawn.
        return open(
            [this, make = std::move(make), row_width](gui::Window&, gui::Context<gui::testing::Sketch>&) -> AnyElement {
                return gui::div()
                    .id("row")
                    .w(row_width)
                    .p(20)
                    .flex_row()
                    .gap(12)
                    .bg(kBehind)
                    .children(make())
                    .on_key_down([this](const gui::KeyDownEvent& e, gui::Window&, gui::App&) {
                        // The row is the parent of the buttons, so only keys they did not stop
                        // arrive here.
                        passed_keys.push_back(e.keystroke.key);
                    });
            },
            {600, 200});
    }

    Handler counting() {
        return handler([this](gui::Window&, gui::App&) { ++clicks; });
    }

    // Checks one pixel of the rendered window. `c` may be translucent, as kBehind is handed over
    // as the colour beneath it; kTransparent therefore expects the bare backdrop.
    static void expect_colour(gui::Window& w, gui::Point at, Hsla c, const std::string& what) {
        EXPECT_TRUE(ui::testing::painted_as(w.render_image(), at, c, kBehind)) << what;
    }
    // Tests index the result in paint order: the label first, then the shortcut hint if there is
    // one.
    static std::vector<gui::TextPrimitive> texts_in(gui::Window& w, gui::Bounds b) {
        return ui::testing::painted_in<gui::TextPrimitive>(w, b);
    }

    int clicks = 0;
    std::vector<std::string> passed_keys;
};

// A point inside the button near its left edge, clear of the text and the rounded corner.
gui::Point inside(gui::Bounds b) { return {b.left() + 4, b.center().y}; }

TEST_F(ButtonTest, ActsOnClicksAndOnEnterOrSpaceWithoutModifiersWhileFocused) {
    gui::Window& w = show([&] {
        std::vector<AnyElement> v;
        v.emplace_back(Button("save", "Save").on_click(counting()).variant(ButtonVariant::Primary));
        return v;
    });
    drive::click(w, bounds_of(w, "save").center());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(w.find("save")->focused);  // a click does not take keyboard focus
    // Focus comes from the keyboard here because the click before did not give it.
    drive::key(w, "tab");
    frame(w);
    EXPECT_TRUE(w.find("save")->focused);
    drive::key(w, "enter");
    drive::key(w, "space", {}, " ");
    // One click, one enter and one space make three.
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(passed_keys.empty());  // the keys that acted went no further
    drive::key(w, "enter", gui::Modifiers{.shift = true});
    drive::key(w, "space", gui::Modifiers{.control = true}, " ");
    drive::key(w, "a", {}, "a");
    EXPECT_EQ(clicks, 3);
    // Keys with a modifier, and keys that mean nothing to the button, reach the row in the order
    // they were pressed.
    EXPECT_EQ(passed_keys, (std::vector<std::string>{"enter", "space", "a"}));
}

TEST_F(ButtonTest, AClickLeavesKeyboardFocusWhereItWas) {
    const gui::FocusHandle editor = app.focus_handle();
    gui::Window& w = open([&](gui::Window&, gui::Context<gui::testing::Sketch>&) -> AnyElement {
        // The focused element encloses the button, so the press lands inside it as well and must
        // still leave its focus alone.
        return gui::div().size_full().track_focus(editor).child(
            gui::div().p(20).child(Button("save", "Save").on_click(counting())));
    });
    w.focus(editor);
    frame(w);
    drive::click(w, bounds_of(w, "save").center());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(editor.is_focused(w));
}

TEST_F(ButtonTest, ADisabledButtonIgnoresActivationShowsNoHoverLookButTakesFocusAndShowsItsTooltip) {
    const Palette& p = current_palette(app);
    gui::Window& w = show([&] {
        std::vector<AnyElement> v;
        v.emplace_back(Button("off", "Off")
                           .on_click(counting())
                           .disabled(true)
                           .variant(ButtonVariant::Primary)
                           .tooltip(tooltip::Tip("Not now")));
        return v;
    });
    const gui::Bounds b = bounds_of(w, "off");
    // The same faded colour is expected at rest and under the pointer, which is how a missing
    // hover look is told.
    expect_colour(w, inside(b), p.primary.opacity(0.4f), "at rest");
    drive::mouse_move(w, b.center());
    frame(w);
    expect_colour(w, inside(b), p.primary.opacity(0.4f), "hovered");
    EXPECT_EQ(w.cursor(), gui::CursorStyle::Arrow);
    drive::click(w, b.center());
    // Tab still reaches the disabled button; the enter and space that follow must then leave the
    // count at 0.
    drive::key(w, "tab");
    frame(w);
    EXPECT_TRUE(w.find("off")->focused);
    drive::key(w, "enter");
    drive::key(w, "space", {}, " ");
    EXPECT_EQ(clicks, 0);
    // The press hid the tooltip until the pointer leaves; resting on the button again shows it.
    drive::mouse_move(w, {1, 1});
    frame(w);
    drive::mouse_move(w, b.center() + gui::Point{1, 0});
    // The tooltip does not come up at once, so the app runs until it appears, for three seconds at
    // most.
    EXPECT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3)));
}

TEST_F(ButtonTest, EachVariantPaintsItsRestHoveredAndPressedBackgrounds) {
    const Palette& p = current_palette(app);
    struct Case {
        ButtonVariant variant;
        const char* id;
        Hsla rest, hovered, pressed;
    };
    // Hover and pressed colours are laid over a fill. Secondary has the raised one, so the
    // expected value is the blend, while ghost has none and shows them directly over the backdrop.
    // Danger has no colours of its own for these states and fades to 0.9 and 0.8 instead.
    const Case cases[] = {
        {ButtonVariant::Primary, "primary", p.primary, p.primary_hover, p.primary_active},
        {ButtonVariant::Secondary, "secondary", p.raised, p.hover.over(p.raised), p.pressed.over(p.raised)},
        {ButtonVariant::Ghost, "ghost", gui::kTransparent, p.hover, p.pressed},
        {ButtonVariant::Danger, "danger", p.danger, p.danger.opacity(0.9f), p.danger.opacity(0.8f)},
    };
    // Without a handler a button still looks alive, and activating it does nothing.
    gui::Window& w = show([&] {
        std::vector<AnyElement> v;
        for (const Case& c : cases) v.emplace_back(Button(c.id, c.id).variant(c.variant).size(ButtonSize::Large));
        return v;
    });
    for (const Case& c : cases) {
        const gui::Bounds b = bounds_of(w, c.id);
        EXPECT_EQ(b.size.height, 40);
        expect_colour(w, inside(b), c.rest, std::string(c.id) + " at rest");
        drive::mouse_move(w, b.center());
        frame(w);
        expect_colour(w, inside(b), c.hovered, std::string(c.id) + " hovered");
        EXPECT_EQ(w.cursor(), gui::CursorStyle::PointingHand) << c.id;
        // The button is held down while the pressed colour is read, then released, so that the
        // next case starts with no button pressed.
        drive::mouse_down(w, b.center());
        frame(w);
        expect_colour(w, inside(b), c.pressed, std::string(c.id) + " pressed");
        drive::mouse_up(w, b.center());
        frame(w);
    }
}

TEST_F(ButtonTest, ASecondaryButtonIsOutlinedByItsShadowInTheDark) {
    // The theme is changed before the window opens, so its first frame is already dark.
    gui_kit::Theme::change(app, gui_kit::ThemeMode::Dark);
    gui::Window& w = show([&] {
        std::vector<AnyElement> v;
        v.emplace_back(Button("b", "Open").variant(ButtonVariant::Secondary));
        return v;
    });
    const gui::Bounds b = bounds_of(w, "b");
    // Half pixels hit the middle of a pixel: 0.5 out is the first one beyond the edge, which
    // carries white at 6 percent, and 2.5 out is the third, where the outline has ended.
    expect_colour(w, {b.left() - 0.5f, b.center().y}, gui::hsla(0, 0, 1, 0.06f), "1 px outside");
    expect_colour(w, {b.left() - 2.5f, b.center().y}, gui::kTransparent, "3 px outside");
}

TEST_F(ButtonTest, TheFocusRingShowsOnlyForKeyboardFocus) {
    const Palette& p = current_palette(app);
    gui::Window& w = show([&] {
        std::vector<AnyElement> v;
        v.emplace_back(Button("b", "Open").variant(ButtonVariant::Ghost));
        return v;
    });
    const gui::Bounds b = bounds_of(w, "b");
    // The ring is two bands, an inner one in the background colour and an outer one in the ring
    // colour. The points 1.5 and 3.5 px out fall inside them and 5.5 px lies past both.
    const auto ring = [&](Hsla inner, Hsla outer, Hsla beyond, const std::string& when) {
        expect_colour(w, {b.left() - 1.5f, b.center().y}, inner, when + ", 1 px out");
        expect_colour(w, {b.left() - 3.5f, b.center().y}, outer, when + ", 3 px out");
        expect_colour(w, {b.left() - 5.5f, b.center().y}, beyond, when + ", 5 px out");
    };
    drive::click(w, b.center());  // no handler: the press focuses it, from the mouse
    frame(w);
    EXPECT_TRUE(w.find("b")->focused);
    ring(gui::kTransparent, gui::kTransparent, gui::kTransparent, "focused by the mouse");
    // Focus is dropped first, so that tab gives it anew and from the keyboard; the button was
    // already focused by the mouse.
    w.blur();
    drive::key(w, "tab");
    frame(w);
    ring(p.background, p.focus_ring, gui::kTransparent, "focused by the keyboard");
}

TEST_F(ButtonTest, ASmallButtonsTextIsTwelvePixelsAtWeight500) {
    gui::Window& w = show([&] {
        std::vector<AnyElement> v;
        v.emplace_back(Button("b", "Export frames").size(ButtonSize::Small));
        return v;
    });
    const gui::Bounds b = bounds_of(w, "b");
    EXPECT_EQ(b.size.height, 28);
    const std::vector<gui::TextPrimitive> texts = texts_in(w, b);
    ASSERT_EQ(texts.size(), 1u);
    // The expected width comes from shaping the same text at weight 500 and 12 px, so another
    // weight or size would give a different width and fail. The button adds 10 px of padding on
    // each side.
    const float medium = w.text_system().shape_line("Export frames", {"sans-serif", 500}, 12).width;
    EXPECT_FLOAT_EQ(texts[0].line.width, medium);
    EXPECT_NEAR(b.size.width, medium + 2 * 10, 1);  // laid out on whole pixels
}

TEST_F(ButtonTest, OnlyAFullWidthButtonShrinksAndCutsItsLabel) {
    const std::string label = "Render every composition in the queue";
    // The row is 160 wide with 20 px of padding on both sides, which leaves 120. A full-width
    // button shrinks to that and has 120 - 24 = 96 for its label; the other keeps its natural
    // width and runs out of the row.
    for (const bool full : {true, false}) {
        gui::Window& w = show(
            [&] {
                std::vector<AnyElement> v;
                v.emplace_back(Button("b", label).full_width(full));
                return v;
            },
            160);
        const gui::Bounds b = bounds_of(w, "b");
        const std::vector<gui::TextPrimitive> texts = texts_in(w, b);
        ASSERT_EQ(texts.size(), 1u) << full;
        if (full) {
            EXPECT_FLOAT_EQ(b.size.width, 120);
            EXPECT_LE(texts[0].line.width, 120 - 2 * 12);
            // The cut label must still show something; an empty one would also pass the width
            // check.
            EXPECT_GT(texts[0].line.length, 0u);
        } else {
            EXPECT_GT(b.size.width, 120);
            EXPECT_EQ(texts[0].line.length, label.size());
        }
        // The element's label keeps the full text even when the painted one is cut.
        EXPECT_EQ(w.find("b")->label, label);
    }
}

TEST_F(ButtonTest, TheIconAndShortcutHintTakeTheTextColourOnFilledVariantsOnly) {
    const Palette& p = current_palette(app);
    const std::string glyphs = kbd::keystroke_glyphs("cmd-shift-s");
    gui::Window& w = show([&] {
        std::vector<AnyElement> v;
        v.emplace_back(Button("primary", "Save").icon("star").shortcut("cmd-shift-s").variant(ButtonVariant::Primary));
        v.emplace_back(Button("ghost", "Save").icon("star").shortcut("cmd-shift-s").variant(ButtonVariant::Ghost));
        // A key cap drawn by itself gives the reference for the hint's own colour and width.
        v.emplace_back(gui::div().id("cap").child(kbd::Kbd(glyphs)));
        return v;
    });
    const auto texts = [&](const char* id) { return texts_in(w, bounds_of(w, id)); };
    ASSERT_EQ(texts("primary").size(), 2u);
    ASSERT_EQ(texts("ghost").size(), 2u);
    ASSERT_EQ(texts("cap").size(), 1u);
    const gui::TextPrimitive own = texts("cap")[0];
    EXPECT_EQ(texts("primary")[1].line.length, glyphs.size());
    // On the filled button the hint takes the foreground colour; on the ghost button it must match
    // the lone cap.
    EXPECT_EQ(texts("primary")[1].color, p.primary_foreground);
    EXPECT_EQ(texts("ghost")[1].color, own.color);
    EXPECT_FLOAT_EQ(texts("ghost")[1].line.width, own.line.width);

    const auto icons = ui::testing::painted_in<gui::IconPrimitive>(w, bounds_of(w, "row"));
    // The row paints the primary button before the ghost one, so icon 0 belongs to primary and
    // icon 1 to ghost.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].bounds.size, (gui::Size{16, 16}));
    EXPECT_EQ(icons[0].color, p.primary_foreground);
    EXPECT_EQ(icons[1].color, p.text);
    EXPECT_LT(icons[0].bounds.right(), texts("primary")[0].origin.x);  // before the label
}

}  // namespace
}  // namespace ui::components::button
