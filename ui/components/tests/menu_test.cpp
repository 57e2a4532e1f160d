/*
 * Checks a menu's size limits, separators, disabled entries, label alignment and clicks, and then
 * the triggers that open popovers. Most tests draw a list of items at the menu's own width on the
 * popover colour, let the layout settle, and measure entries by id or probe the painted picture.
 * The last two put a trigger into a popover and click it, to see what is drawn and which selected
 * state the trigger is told.
 */
#include "ui/components/menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "gui-kit/popover.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "ui/palette.hpp"

namespace ui::components::menu {
namespace {

using MenuTest = ui::testing::ComponentTest;
using ui::testing::painted_as;
using ui::testing::painted_in;

// The menu at its own width, on the popover colour.
gui::AnyElement shown(std::vector<MenuItem> items, gui::App& app) {
    // The flex row with items at the start lets the wrapper take the menu's own size instead of
    // filling the window. The wrapper's id is what lets the tests ask for the menu's bounds.
    return gui::div()
        .size_full()
        .bg(current_palette(app).raised)
        .flex()
        .items_start()
        .child(gui::div().id("menu").child(Menu(std::move(items))));
}

Handler counting(int& calls) {
    return handler([&calls](gui::Window&, gui::App&) { ++calls; });
}

TEST_F(MenuTest, KeepsBetweenTwoHundredAndThreeHundredSixtyWide) {
    struct Case {
        const char* label;  // none: no items
        float width;
    };
    // No items and a short label both rest on the lower limit of 200, while the long label would
    // need more than 360 and is held there.
    const Case cases[] = {
        {nullptr, 200},
        {"Copy", 200},
        {"Rename the selected layers and every keyframe they hold to one shared name for the whole comp", 360},
    };
    for (const Case& c : cases) {
        std::vector<MenuItem> items;
        if (c.label) items.push_back(MenuItem::action("entry", c.label, nullptr));
        gui::Window& w = open([&](gui::Window&, auto& cx) { return shown(items, cx.app()); }, {600, 200});
        settle(w);
        EXPECT_FLOAT_EQ(bounds_of(w, "menu").size.width, c.width) << (c.label ? c.label : "empty");
        if (c.label) {
            // The long label cannot fit in 360, so its box has to end inside the menu instead of
            // running past the edge.
            EXPECT_LE(bounds_of(w, "entry/label").right(), bounds_of(w, "menu").right());
        }
    }
}

TEST_F(MenuTest, EachSeparatorIsALineWithItsOwnMargins) {
    const std::vector<MenuItem> items = {MenuItem::action("cut", "Cut", nullptr), MenuItem::separator(),
                                         MenuItem::separator(), MenuItem::action("paste", "Paste", nullptr)};
    gui::Window& w = open([&](gui::Window&, auto& cx) { return shown(items, cx.app()); });
    settle(w);
    const gui::Bounds menu = bounds_of(w, "menu");
    EXPECT_FLOAT_EQ(bounds_of(w, "cut").size.height, 32);
    // Neighbouring separators do not merge. Each takes 9, so "Paste" starts at 32 + 9 + 9 = 50.
    EXPECT_FLOAT_EQ(bounds_of(w, "paste").top() - menu.top(), 32 + 9 + 9);

    const Palette& p = current_palette(app);
    const gui::BgraImage img = w.render_image();
    const auto at = [&](float y) { return gui::Point{100, menu.top() + y}; };
    // A separator's line lies 4 below the top of its row. The rows start at 32 and 41, which puts
    // the lines at 36 and 45.
    EXPECT_TRUE(painted_as(img, at(36), p.border, p.raised));
    EXPECT_TRUE(painted_as(img, at(45), p.border, p.raised));
    // These heights fall above, between and below the two lines, where the popover colour has to
    // show through.
    for (float gap : {34.0f, 38.0f, 41.0f, 44.0f, 47.0f})
        EXPECT_TRUE(painted_as(img, at(gap), p.raised, p.raised)) << gap;
}

TEST_F(MenuTest, ADisabledEntryKeepsItsPlaceFadedAndIgnoresClicks) {
    int deleted = 0, kept = 0;
    const std::vector<MenuItem> items = {
        MenuItem::action("delete", "Delete", counting(deleted))
            .icon("trash")
            .shortcut("cmd-backspace")
            .danger(true)
            .disabled(true),
        MenuItem::action("keep", "Keep", counting(kept)),
    };
    gui::Window& w = open([&](gui::Window&, auto& cx) { return shown(items, cx.app()); });
    settle(w);
    click_on(w, "delete");
    EXPECT_EQ(deleted, 0);
    // The enabled neighbour is clicked too, which shows that clicks do reach this menu and that
    // the zero above comes from the disabled state.
    click_on(w, "keep");
    EXPECT_EQ(kept, 1);

    // Icon, label and key hint are all drawn, at 40 % and the icon in the danger colour.
    const Palette& p = current_palette(app);
    const gui::Bounds entry = bounds_of(w, "delete");
    const auto icons = painted_in<gui::IconPrimitive>(w, entry);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].color, p.danger.opacity(0.4f));
    // The icon starts at the entry's left padding of 8, the same place as in an enabled entry.
    EXPECT_FLOAT_EQ(icons[0].bounds.left() - entry.left(), 8);
    const auto texts = painted_in<gui::TextPrimitive>(w, entry);
    ASSERT_EQ(texts.size(), 2u);  // the label and the key cap
    EXPECT_EQ(texts[0].color, p.danger.opacity(0.4f));
    // Being disabled changes neither the role nor the label, so the entry can still be found as a
    // menu item.
    EXPECT_EQ(w.find("delete")->role, "menuitem");
    EXPECT_EQ(w.find("delete")->label, "Delete");
}

TEST_F(MenuTest, LabelsLineUpWhetherOrNotTheEntryHasAnIcon) {
    const std::vector<MenuItem> items = {MenuItem::action("star", "Favourite", nullptr).icon("star"),
                                         MenuItem::action("plain", "Plain", nullptr)};
    gui::Window& w = open([&](gui::Window&, auto& cx) { return shown(items, cx.app()); });
    settle(w);
    // The label starts after 8 of padding, a 16 wide icon and a gap of 10, so at 34. The entry
    // without an icon has to keep that column free for its label to start there too.
    EXPECT_FLOAT_EQ(bounds_of(w, "star/label").left() - bounds_of(w, "star").left(), 8 + 16 + 10);
    EXPECT_FLOAT_EQ(bounds_of(w, "plain/label").left(), bounds_of(w, "star/label").left());
}

TEST_F(MenuTest, ClickingAnEntryRunsItsHandlerWithoutTakingFocus) {
    int copied = 0;
    // The holder's focus is tracked by the div around the menu, so a press that got through to
    // that div would focus it.
    const gui::FocusHandle holder = app.focus_handle();
    const std::vector<MenuItem> items = {MenuItem::action("copy", "Copy", counting(copied))};
    gui::Window& w = open([&](gui::Window&, auto& cx) {
        return gui::div().size_full().track_focus(holder).child(shown(items, cx.app()));
    });
    settle(w);
    click_on(w, "copy");
    EXPECT_EQ(copied, 1);
    EXPECT_FALSE(holder.is_focused(w));  // the press did not focus the menu's holder
}

TEST_F(MenuTest, ATriggerOpensItsPopoverAndStaysDrawnWhileOpen) {
    gui::Window& w = open([&](gui::Window&, auto&) {
        return gui::div().child(
            gui_kit::Popover("pick")
                .trigger(trigger_builder(Trigger(gui::div().id("opener").size(24)).selected(true)))
                .content([](gui::Window&, gui::App&) -> gui::AnyElement { return gui::div().id("inside").size(10); }));
    });
    EXPECT_NE(w.find("opener"), nullptr);
    // The content is not in the tree until the trigger is clicked.
    EXPECT_EQ(w.find("inside"), nullptr);
    click_on(w, "opener");
    EXPECT_NE(w.find("opener"), nullptr);
    EXPECT_NE(w.find("inside"), nullptr);
}

// The function is told true when the prototype is selected or the popover is open. A plain
// prototype goes from false to true on the click, and a selected one is given true both times.
TEST_F(MenuTest, ABuiltTriggerIsGivenWhetherItIsSelected) {
    for (const bool prototype : {false, true}) {
        SCOPED_TRACE(prototype ? "selected prototype" : "plain prototype");
        std::vector<bool> given;
        gui::Window& w = open([&](gui::Window&, auto&) {
            return gui::div().child(
                gui_kit::Popover("pick")
                    .trigger(trigger_builder(Trigger([&given](bool selected) -> gui::AnyElement {
                                                 // Each build appends a value and the number of
                                                 // frames is not fixed, so the test looks only at the
                                                 // last one.
                                                 given.push_back(selected);
                                                 return gui::div().id("opener").size(24);
                                             }).selected(prototype)))
                    .content([](gui::Window&, gui::App&) -> gui::AnyElement { return gui::div().size(10); }));
        });
        ASSERT_FALSE(given.empty());
        EXPECT_EQ(given.back(), prototype);  // closed
        click_on(w, "opener");
        EXPECT_TRUE(given.back());  // open
    }
}

}  // namespace
}  // namespace ui::components::menu
