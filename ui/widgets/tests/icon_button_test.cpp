/*
 * Drives the button through real windows and mouse events, then checks what was painted, recorded
 * and called. The fixture opens a window whose root holds focus and counts the actions that reach
 * it, while clicks are collected by position in a list. Tests move the pointer, draw a frame so
 * that the new state takes effect, and then look at the image or the element records. The tables
 * cover looks, labels and clicks; the last two tests follow the tooltip over time.
 */
#include "ui/widgets/icon_button.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "event_driver.hpp"
#include "gui-kit/theme.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "test_icons.hpp"

namespace ui::widgets {
namespace {

using gui::AnyElement;
using gui::Hsla;
namespace drive = gui::testing;

struct Rename : gui::ActionOf<Rename> {
    static constexpr std::string_view kName = "test::Rename";
};

// An opaque, coloured backdrop, so a translucent tint gives a different pixel from the bare
// background.
const Hsla kBehind = gui::hsla(0.1f, 0.3f, 0.8f, 1);

class IconButtonTest : public gui::testing::GuiTest {
protected:
    IconButtonTest() {
        ui::testing::use_test_icons(app);
        // The binding gives the action a key to show, which the tooltip test counts as a second
        // text.
        app.bind_keys({*gui::KeyBinding::make("cmd-r", Rename{})});
    }

    // A window with the button `make` builds each frame, inside a focused root that counts
    // the actions that reach it.
    gui::Window& show(std::function<IconButton()> make) {
        // `make` is kept and called again for later frames, so whatever it captures by reference
        // has to outlive them.
        gui::Window& w =
            open([this, make = std::move(make)](gui::Window&, gui::Context<gui::testing::Sketch>&) -> AnyElement {
                return gui::div()
                    .size_full()
                    .p(20)
                    .bg(kBehind)
                    .track_focus(root)
                    .on_action<Rename>([this](const Rename&, gui::Window&, gui::App&) { ++renamed; })
                    .child(make());
            });
        // A dispatched action reaches the root's counter through focus, so focus is set before any
        // click. The frame then gives the tests elements to find.
        w.focus(root);
        frame(w);
        return w;
    }

    // Stores the position, not just a count, so a test can also check that the click event reached
    // the handler intact. The handler points at the fixture and must not outlive it.
    ClickHandler counting() {
        return std::make_shared<const std::function<void(const gui::ClickEvent&, gui::Window&, gui::App&)>>(
            [this](const gui::ClickEvent& e, gui::Window&, gui::App&) { clicked_at.push_back(e.position()); });
    }

    bool tooltip_within(gui::Window& w, std::chrono::milliseconds wait) {
        return app.run_until([&] { return w.find("tooltip") != nullptr; }, wait);
    }

    gui::FocusHandle root = app.focus_handle();
    int renamed = 0;
    std::vector<gui::Point> clicked_at;
};

TEST_F(IconButtonTest, SelectedAndDisabledButtonsShowTheirIconColourTintAndCursor) {
    const Hsla strong = gui_kit::color(app, "foreground");
    const Hsla muted = gui_kit::color(app, "muted.foreground");
    struct Case {
        const char* what;
        bool selected, disabled;
        Hsla icon, rest, hovered, pressed;
        gui::CursorStyle cursor;
    };
    // The hover tint replaces the selected one instead of adding to it, so a selected button goes
    // from 0.12 to 0.07 under the pointer. Disabled rows keep their resting colour throughout, as
    // they get no hover or active style.
    const Case cases[] = {
        {"plain", false, false, muted, gui::kTransparent, strong.opacity(0.07f), strong.opacity(0.12f),
         gui::CursorStyle::PointingHand},
        {"selected", true, false, strong, strong.opacity(0.12f), strong.opacity(0.07f), strong.opacity(0.12f),
         gui::CursorStyle::PointingHand},
        {"disabled", false, true, muted.opacity(0.45f), gui::kTransparent, gui::kTransparent, gui::kTransparent,
         gui::CursorStyle::Arrow},
        {"disabled and selected", true, true, muted.opacity(0.45f), strong.opacity(0.12f), strong.opacity(0.12f),
         strong.opacity(0.12f), gui::CursorStyle::Arrow},
    };
    for (const Case& c : cases) {
        gui::Window& w =
            show([&] { return IconButton("more", "icons/ellipsis.svg").selected(c.selected).disabled(c.disabled); });
        const gui::Bounds b = bounds_of(w, "more");
        EXPECT_EQ(b.size, (gui::Size{28, 28})) << c.what;
        EXPECT_EQ(w.find("more")->selected, c.selected) << c.what << ": a toggle reports its state";
        const auto icons = ui::testing::painted_in<gui::IconPrimitive>(w, b);
        ASSERT_EQ(icons.size(), 1u) << c.what;
        EXPECT_EQ(icons[0].bounds.size, (gui::Size{16, 16})) << c.what;
        EXPECT_EQ(icons[0].bounds.center(), b.center()) << c.what;
        EXPECT_EQ(icons[0].color, c.icon) << c.what;
        // The 16 icon is centred in the 28 box and so starts 6 in from the left; 3 is left of it.
        // At 6 down the rounding of radius 6 has ended, so this pixel shows only the background.
        const gui::Point corner{b.left() + 3, b.top() + 6};
        EXPECT_TRUE(ui::testing::painted_as(w.render_image(), corner, c.rest, kBehind)) << c.what << " at rest";
        drive::mouse_move(w, b.center());
        frame(w);
        EXPECT_TRUE(ui::testing::painted_as(w.render_image(), corner, c.hovered, kBehind)) << c.what << " hovered";
        EXPECT_EQ(w.cursor(), c.cursor) << c.what;
        // The pointer is still over the button, so this also shows that the pressed tint wins over
        // the hover tint.
        drive::mouse_down(w, b.center());
        frame(w);
        EXPECT_TRUE(ui::testing::painted_as(w.render_image(), corner, c.pressed, kBehind)) << c.what << " pressed";
        drive::mouse_up(w, b.center());
        EXPECT_TRUE(root.is_focused(w)) << c.what;  // the press left focus where it was
    }
}

TEST_F(IconButtonTest, IsAButtonNamedByItsTooltipElseByItsTipTitle) {
    struct Case {
        const char* what;
        std::function<IconButton()> make;
        const char* label;
    };
    // With both set, the plain text gives the label, the same precedence as for the tooltip shown.
    // With neither, the button is still recorded, with an empty label.
    const Case cases[] = {
        {"plain tooltip", [] { return IconButton("b", "icons/ellipsis.svg").tooltip("Rename"); }, "Rename"},
        {"tip", [] { return IconButton("b", "icons/ellipsis.svg").tip(components::tooltip::Tip("More")); }, "More"},
        {"both",
         [] { return IconButton("b", "icons/ellipsis.svg").tooltip("Rename").tip(components::tooltip::Tip("More")); },
         "Rename"},
        {"neither", [] { return IconButton("b", "icons/ellipsis.svg"); }, ""},
    };
    for (const Case& c : cases) {
        gui::Window& w = show(c.make);
        const gui::ElementRecord* r = w.find("b");
        ASSERT_NE(r, nullptr) << c.what;
        EXPECT_EQ(r->role, "button") << c.what;
        EXPECT_EQ(r->label, c.label) << c.what;
    }
}

TEST_F(IconButtonTest, AClickCallsOnClickElseDispatchesTheAction) {
    struct Case {
        const char* what;
        bool with_click, with_action, disabled;
        std::size_t clicks;
        int renames;
    };
    // Where both are set only the handler runs: one click, no rename. Disabled silences both.
    const Case cases[] = {
        {"both", true, true, false, 1, 0},
        {"the action only", false, true, false, 0, 1},
        {"neither", false, false, false, 0, 0},
        {"disabled", true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        // The counters belong to the fixture and are shared by the cases, so each case starts them
        // from zero.
        clicked_at.clear();
        renamed = 0;
        gui::Window& w = show([&] {
            IconButton b("more", "icons/ellipsis.svg");
            // The setters change `b` in place, so the reference they return can be dropped.
            if (c.with_click) b.on_click(counting());
            if (c.with_action) b.action(std::make_shared<Rename>());
            return std::move(b).disabled(c.disabled);
        });
        const gui::Point at = bounds_of(w, "more").center();
        drive::click(w, at);
        EXPECT_EQ(clicked_at.size(), c.clicks) << c.what;
        // Some cases expect no click, and a failed EXPECT does not stop the test, so the list may
        // be empty here.
        if (!clicked_at.empty()) {
            EXPECT_EQ(clicked_at[0], at);
        }
        EXPECT_EQ(renamed, c.renames) << c.what;
    }
}

TEST_F(IconButtonTest, APressHidesTheTooltipUntilThePointerLeaves) {
    gui::Window& w = show([&] {
        return IconButton("more", "icons/ellipsis.svg")
            .tooltip("Rename")
            .tip(components::tooltip::Tip("Rich"))
            .action(std::make_shared<Rename>());
    });
    const gui::Bounds b = bounds_of(w, "more");
    drive::mouse_move(w, b.center());
    ASSERT_TRUE(tooltip_within(w, std::chrono::seconds(3)));
    // The plain text wins over the tip, with the action's key binding beside it.
    EXPECT_EQ(ui::testing::painted_in<gui::TextPrimitive>(w, bounds_of(w, "tooltip")).size(), 2u);
    // The click ends inside the button, so the pressed flag stays set after the release.
    drive::click(w, b.center());
    frame(w);
    EXPECT_EQ(w.find("tooltip"), nullptr);
    // Moves within the button, which is not a leave, so no tooltip may come back.
    drive::mouse_move(w, b.center() + gui::Point{2, 2});
    EXPECT_FALSE(tooltip_within(w, std::chrono::milliseconds(900)));
    // Well outside the button. Leaving clears the flag, and the frames before the return rebuild
    // the button with its tooltip attached again.
    drive::mouse_move(w, {300, 250});
    frame(w);
    drive::mouse_move(w, {300, 251});
    frame(w);
    drive::mouse_move(w, b.center());
    EXPECT_TRUE(tooltip_within(w, std::chrono::seconds(3)));
}

TEST_F(IconButtonTest, ADisabledButtonStillShowsItsTip) {
    gui::Window& w = show(
        [&] { return IconButton("more", "icons/ellipsis.svg").tip(components::tooltip::Tip("Rich")).disabled(true); });
    drive::mouse_move(w, bounds_of(w, "more").center());
    // Asks the window for its tooltip because `tooltip_within` looks for an element that the rich
    // tip does not have. Disabling removes the click and the pointer cursor, not the tip.
    EXPECT_TRUE(app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3)));
    EXPECT_EQ(w.find("tooltip"), nullptr);  // the rich tip, not the kit's plain one
}

}  // namespace
}  // namespace ui::widgets
